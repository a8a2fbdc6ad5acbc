#pragma once
// The process's resident memory, for logs that let a long run show whether it
// grows. 0 where the system does not say.

#include <cstddef>

namespace engine {

size_t residentKilobytes();

}  // namespace engine
