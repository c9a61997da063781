/*
 * Lets a test build a physics scene in code, advance it by exact physics steps and read back what
 * its objects heard as plain strings. Objects are placed first, then given colliders and bodies by
 * the helpers, which return references so a test can go on changing them between steps. During the
 * steps the handlers of Recorder append to its lists, and the test compares those lists
 * afterwards.
 */
#pragma once

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Testing {

// Writes down every physics notification its object hears, as "enter Other", "stay Other",
// "exit Other", "hit Other" and "part Other".
class Recorder : public Platform::Component {
public:
    // In order of arrival, and never emptied here: a test that wants only later events clears it
    // itself.
    std::vector<std::string> events;
    // Copies taken on "hit" alone, so entry n belongs to the nth hit, not to events[n].
    std::vector<Platform::Collision> collisions;

    // The other object is known only by its name, so objects a test must tell apart need different
    // names.
    void OnTriggerEnter(Platform::Collider& other) override { events.push_back("enter " + other.GetName()); }
    void OnTriggerStay(Platform::Collider& other) override { events.push_back("stay " + other.GetName()); }
    void OnTriggerExit(Platform::Collider& other) override { events.push_back("exit " + other.GetName()); }
    void OnCollisionEnter(const Platform::Collision& c) override {
        events.push_back("hit " + c.collider->GetName());
        collisions.push_back(c);
    }
    void OnCollisionExit(const Platform::Collision& c) override {
        events.push_back("part " + c.collider->GetName());
    }

    // Compares the whole string: "enter" alone does not count "enter Mover".
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events)
            n += e == event ? 1 : 0;
        return n;
    }
};

// A headless engine with helpers that build physics objects in code.
class PhysicsTest : public EngineTest {
protected:
    // The result is dropped; the call is there so that Of has run for this world before a test
    // creates any object.
    PhysicsTest() { Platform::PhysicsWorld::Of(GetWorld()); }

    Platform::PhysicsWorld& Physics() { return Platform::PhysicsWorld::Of(GetWorld()); }

    // The position is in world space even under a parent: a child placed at z -5 below a parent at
    // z -5 sits exactly on it.
    Platform::GameObject& Place(const std::string& name, const Platform::Vector3& position,
                                Platform::Transform* parent = nullptr) {
        Platform::GameObject& object = CreateObject(name, parent);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // The size is the full edge length, not half of it: a box of 2 at the origin spans -1 to 1.
    Platform::BoxCollider& AddBox(Platform::GameObject& object, const Platform::Vector3& size,
                                  bool trigger = false) {
        auto* box = object.AddComponent<Platform::BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return *box;
    }
    Platform::SphereCollider& AddSphere(Platform::GameObject& object, float radius, bool trigger = false) {
        auto* sphere = object.AddComponent<Platform::SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetIsTrigger(trigger);
        return *sphere;
    }
    Platform::Rigidbody& AddBody(Platform::GameObject& object, bool kinematic = false, float mass = 1) {
        auto* body = object.AddComponent<Platform::Rigidbody>();
        body->SetIsKinematic(kinematic);
        body->SetMass(mass);
        return *body;
    }
    // A static floor whose top face is at y = 0.
    Platform::GameObject& Floor() {
        // With no Rigidbody the floor is static. Its height is 1, so half of that below zero puts
        // the top at 0.
        Platform::GameObject& floor = Place("Floor", {0, -0.5f, 0});
        AddBox(floor, {40, 1, 40});
        return floor;
    }
    // Runs whole physics steps of the current fixed step (one frame each).
    void Steps(int count) {
        // Frame time is scaled before it feeds the physics clock, so the division cancels the
        // scale: a step of 0.02 at scale 0.5 needs a frame of 0.04. The time scale must not be
        // zero.
        for (int i = 0; i < count; ++i)
            StepFrames(1, Platform::Time::FixedDeltaTime() / Platform::Time::TimeScale());
    }
};

} // namespace Testing
