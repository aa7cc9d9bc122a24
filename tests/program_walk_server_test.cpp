// The walk's runs served from one run that reached the hub (the script's
// serve, platform/run_server.h): each is the run of its whole script, to
// the exit code, the console and the trace, whatever ran before it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_walk_support.h"
#include "test_support.h"

namespace {

const std::string kToHeadquarters = "wait_picture 0x4ED5DB\nwait 50\n";

// The lines after the hub: a screen opened and probed; a run that saves
// its settings on the way out (the next must not find them); a wait for a
// picture that never comes (the run fails, the next is served as before).
const std::vector<std::string>& continuations() {
    static const std::vector<std::string> c = {
        "on_picture 0x26F754 30 264 230\nprobe\nhash\nclick 520 300\nwait 50\nprobe\nhash\n",
        "key F7\nwait 5\nprobe\nquit\n",
        "wait_picture 0x1234 50\n",
        "probe\nhash\nclick 400 458\nwait_picture 0x2E6694\nwait 20\nprobe\nhash\n",
    };
    return c;
}

std::vector<ProgramRun> play(bool served) {
    walk::Walker w;
    if (served) w.serve_from(kToHeadquarters);
    std::vector<ProgramRun> runs;
    for (const std::string& c : continuations()) runs.push_back(w.run(kToHeadquarters + c, "run"));
    // A run that begins otherwise is started on its own.
    runs.push_back(w.run("wait_picture 0x4ED5DB\nwait 51\nprobe\n", "run"));
    if (served) {
        EXPECT_GT(w.server.pid, 0) << "the runs were not served";
    }
    return runs;
}

} // namespace

TEST(WalkServer, AServedRunIsTheRunOfItsWholeScript) {
    const std::vector<ProgramRun> served = play(true);
    const std::vector<ProgramRun> fresh = play(false);
    ASSERT_EQ(served.size(), fresh.size());
    for (size_t i = 0; i < served.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(served[i].code, fresh[i].code);
        EXPECT_EQ(served[i].out, fresh[i].out);
        EXPECT_EQ(served[i].trace, fresh[i].trace);
    }
    EXPECT_EQ(fresh[2].code, 4) << "the picture that never came ends the run";
    EXPECT_NE(fresh[1].trace.find("file save\\QX.CFG"), std::string::npos) << fresh[1].trace;
}
