/*
 * Folds the save record's JSON text, then each unit's name and position, into one running hash, so
 * the order in which FindAll yields the units matters as well as their values.
 */
#include "app/StateDigest.h"

#include "app/Fnv1a.h"
#include "app/SceneQueries.h"
#include "fighters/Unit.h"
#include "persistence/GameSaver.h"
#include "persistence/framework/JsonFields.h"

namespace Brakka {

std::string StateDigest() {
    Fnv1a hash;
    hash.Add(Tovel::Save::ToJsonText(GameSaver::Save()));
    for (Unit* unit : FindAll<Unit>()) {
        const Platform::Vector3 p = unit->GetTransform().GetPosition();
        hash.Add(unit->GetGameObject().GetName());
        hash.AddValue(p.x);
        hash.AddValue(p.y);
        hash.AddValue(p.z);
    }
    return hash.Hex();
}

} // namespace Brakka
