// Desktop services grow here.
namespace host {}
