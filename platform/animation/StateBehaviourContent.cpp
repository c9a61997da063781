/*
 * Builds a behaviour from its content entry: the type name picks a factory in the registry, then
 * the entry's fields are read into the new object.
 */
#include "platform/animation/StateBehaviourContent.h"

#include "platform/core/LoadContext.h"
#include "platform/core/TypeRegistry.h"

namespace Platform {

std::unique_ptr<StateMachineBehaviour> MakeStateBehaviour(const StateBehaviourContent& entry) {
    LoadContext ctx(entry.place.file, nullptr);
    ctx.objectPath = entry.place.path;
    const TypeInfo* info = TypeRegistry::Global().Find(entry.type);
    std::unique_ptr<Object> made =
        info && info->kind == TypeKind::Object && info->create ? info->create() : nullptr;
    // A cast from null gives null, so an unregistered name, a type without a factory and a
    // non-behaviour type share one error path.
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
    if (!behaviour) {
        ctx.field = "type";
        ctx.Fail("unknown state behaviour type '" + entry.type + "'");
    }
    made.release();
    std::unique_ptr<StateMachineBehaviour> result(behaviour);
    info->fields->Read(info->cast(result.get()), entry.fields, ctx, {});
    ctx.RunFixups();
    return result;
}

} // namespace Platform
