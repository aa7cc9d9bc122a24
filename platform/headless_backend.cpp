// Headless back end: no window, virtual time that jumps straight to the next
// event, input only from the script. Used by every test.
#include "platform/backend.h"

namespace plat {

namespace {

class HeadlessBackend final : public Backend {
public:
    bool open(const Options&) override {
        now_ = 0;
        return true;
    }
    void close() override {}
    bool real_time() const override { return false; }
    int64_t now_ns() override { return now_; }
    void advance_to(int64_t ns) override {
        if (ns > now_) now_ = ns;
    }
    void poll_host() override {}
    void present() override {}

private:
    int64_t now_ = 0;
};

} // namespace

Backend* create_headless_backend() { return new HeadlessBackend; }

} // namespace plat
