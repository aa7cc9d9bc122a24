// Builds without a window back end link this one.
#include "platform/backend.h"

namespace plat {

Backend* create_window_backend() { return nullptr; }

} // namespace plat
