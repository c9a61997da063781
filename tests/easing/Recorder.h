/*
 * Turns an easing run into two lists that tests can compare: alphas in order of arrival, and texts
 * for events and overridden start hooks. Both lists keep growing across runs until a test clears
 * them.
 */
#pragma once

#include "easing/EasingExecutable.h"

#include <string>
#include <vector>

namespace EasingTests {

// An easing executable that writes down what happens to it.
class Recorder : public Tovel::EasingUtils::EasingExecutable {
public:
    std::vector<float> alphas;
    std::vector<std::string> log;

    Recorder() {
        // The lambdas capture this object, which is also passed as the subscriber. Each event
        // writes its own text, so the log shows their order.
        OnBeforeStart.Subscribe(this, [this](auto*, bool s) { log.push_back(Tag("before", s)); });
        OnStarting.Subscribe(this, [this](auto*, bool s) { log.push_back(Tag("starting", s)); });
        OnFinished.Subscribe(this, [this](auto*) { log.push_back("finished"); });
        OnDirectionFinished.Subscribe(this, [this](auto*, bool s) { log.push_back(Tag("done", s)); });
    }
    void EasingUpdate(float alpha) override { alphas.push_back(alpha); }
    void StartingStraight() override { log.push_back("StartingStraight"); }
    void StartingReverse() override { log.push_back("StartingReverse"); }

    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log)
            n += e == entry ? 1 : 0;
        return n;
    }

private:
    // Builds the texts that tests compare with: "done" and false give "done reverse".
    static std::string Tag(const char* what, bool straight) {
        return std::string(what) + (straight ? " straight" : " reverse");
    }
};

} // namespace EasingTests
