/*
 * Builds a behaviour from its spec: the registry supplies the factory for the type name, then the
 * spec's fields are read into the new object.
 */
#include "platform/animation/StateBehaviourTypes.h"

#include "platform/core/LoadContext.h"
#include "platform/core/TypeRegistry.h"

namespace Platform {

std::unique_ptr<StateMachineBehaviour> MakeStateBehaviour(const BehaviourSpec& spec) {
    LoadContext ctx(spec.place.file, nullptr);
    ctx.objectPath = spec.place.path;
    const TypeInfo* info = TypeRegistry::Global().Find(spec.type);
    std::unique_ptr<Object> made =
        info && info->kind == TypeKind::Object && info->create ? info->create() : nullptr;
    auto* behaviour = dynamic_cast<StateMachineBehaviour*>(made.get());
    if (!behaviour) {
        ctx.field = "type";
        ctx.Fail("unknown state behaviour type '" + spec.type + "'");
    }
    // Ownership passes to the typed pointer only after the cast succeeded; until then made still
    // frees an object of the wrong type.
    made.release();
    std::unique_ptr<StateMachineBehaviour> result(behaviour);
    info->fields->Read(info->cast(result.get()), spec.fields, ctx, {});
    ctx.RunFixups();
    return result;
}

} // namespace Platform
