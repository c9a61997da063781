/*
 * Gives the animation tests a small rig, a way to build controllers from JSON text and a journal
 * of state callbacks. A test parses a controller, puts it on a rig, steps frames and compares the
 * lines that Recorder behaviours wrote. The journal is one static list shared by every Recorder,
 * so it is emptied for each test and again by each call of Frame.
 */
#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

// Writes "enter <label>", "update <label>", "exit <label>" to one shared journal, with the
// normalised times it was given.
class Recorder : public Platform::StateMachineBehaviour {
public:
    struct Entry {
        std::string text;
        float time;
    };
    static std::vector<Entry>& Journal() {
        static std::vector<Entry> journal;
        return journal;
    }
    std::string _label;

    void OnStateEnter(Platform::Animator&, const Platform::AnimatorStateInfo& info, int) override {
        Journal().push_back({"enter " + _label, info.normalizedTime});
    }
    void OnStateUpdate(Platform::Animator&, const Platform::AnimatorStateInfo& info, int) override {
        Journal().push_back({"update " + _label, info.normalizedTime});
    }
    void OnStateExit(Platform::Animator&, const Platform::AnimatorStateInfo& info, int) override {
        Journal().push_back({"exit " + _label, info.normalizedTime});
    }
    static void Describe(Platform::Fields<Recorder>& f) { f.Add("_label", &Recorder::_label); }
};

// Marks a state machine, like a combo's.
class ComboMarker : public Platform::StateMachineBehaviour {};

class AnimationTest : public EngineTest {
protected:
    // Content names behaviours by type, so both types are registered before a test body parses its
    // first controller.
    AnimationTest() {
        Platform::RegisterAnimationTypes();
        Platform::TypeRegistry::Global().RegisterObject<Recorder>("Recorder");
        Platform::TypeRegistry::Global().RegisterObject<ComboMarker>("ComboMarker");
        Recorder::Journal().clear();
    }

    // Clip names in the JSON are looked up among the loaded resources. Errors carry the file
    // "test.json" and a path that starts with "Test".
    static std::shared_ptr<Platform::AnimatorController> Controller(const std::string& json) {
        return Platform::AnimatorController::FromJson(
            nlohmann::json::parse(json), "Test", "test.json",
            [](const std::string& name) { return Platform::Resources::Load<Platform::AnimationClip>(name); });
    }

    // A rig with the bones "Arm" and "Leg" under its root, playing the controller.
    Platform::Animator& Rig(std::shared_ptr<Platform::AnimatorController> controller,
                            const std::string& name = "Rig") {
        Platform::GameObject& root = CreateObject(name);
        CreateObject("Arm", &root.GetTransform());
        CreateObject("Leg", &root.GetTransform());
        // The bones exist before the animator is added and given its controller, so clips find
        // "Arm" and "Leg" by name.
        Platform::Animator* animator = root.AddComponent<Platform::Animator>();
        animator->SetController(std::move(controller));
        return *animator;
    }

    // The journal lines written during one frame.
    std::vector<std::string> Frame() {
        // Drops what earlier frames wrote. The entries of this frame stay in the journal
        // afterwards, so a test can still read their times.
        Recorder::Journal().clear();
        StepFrames(1);
        std::vector<std::string> lines;
        for (const auto& e : Recorder::Journal())
            lines.push_back(e.text);
        return lines;
    }
};

} // namespace Testing
