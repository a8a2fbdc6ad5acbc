#include "engine/platform/MessageBox.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
MessageBox::Presenter& presenter() {
    static MessageBox::Presenter installed;
    return installed;
}
}  // namespace

void MessageBox::show(const std::string& title, const std::string& message) {
    ENGINE_LOG_INFO("message box: %s: %s", title.c_str(), message.c_str());
    // A copy, so a presenter that replaces itself while showing stays alive.
    Presenter show = presenter();
    if (show) show(title, message);
}

void MessageBox::setPresenter(Presenter next) {
    presenter() = std::move(next);
}

}  // namespace engine
