/*
 * Turns controller JSON into index-based layer, machine, state and transition data, and answers
 * lookups by name or hash on the result. LoadFromContent locates and parses the file, FromJson
 * names a fresh controller and hands it to a reader, and the reader fills it in place. Parameters
 * must be read before layers, because speed parameters and conditions are stored as indices into
 * them. Both passes walk the JSON in the same order, and that shared order alone ties a JSON node
 * to its machine or state index. Lookups report a miss as -1, while the reader turns a miss into a
 * content error.
 */
#include "platform/animation/AnimatorController.h"
#include "platform/animation/StateBehaviourContent.h"
#include "platform/core/Resources.h"

#include <set>
#include <utility>

namespace Platform {

namespace {
// The unsigned case has to come first, because is_number_integer is also true for unsigned values
// and reading a huge one as long long would wrap: 18446744073709551615 would become -1 and pass
// the range test. A value written as 3.0 is a floating-point number in JSON terms and is refused.
bool IsWholeInt(const nlohmann::json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<unsigned long long>());
    return value.is_number_integer() && std::in_range<int>(value.get<long long>());
}
} // namespace

int StringToHash(const std::string& text) {
    std::uint32_t hash = 2166136261u;
    // Bytes are taken as unsigned char so that non-ASCII text hashes the same on platforms where
    // char is signed; sign extension would otherwise flip the upper bits of the hash.
    for (const unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    // The conversion keeps the bit pattern, so hashes may well be negative: "a" hashes to
    // 0xE40C292C, which is returned as -468965076. Callers can only compare hashes for equality,
    // not test their sign.
    return static_cast<int>(hash);
}

// Paths are tried on all states before short names are tried on any. With layer "Base", machine
// "Ground" and state "Run", both "Base.Ground.Run" and "Ground.Run" match in the first loop, while
// plain "Run" is left to the second, which takes the earliest state so named. For a state in the
// layer's own machine the path within the layer is just its short name.
int AnimatorLayerData::FindState(const std::string& name) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        const AnimatorStateData& s = states[i];
        const std::string& path = machines[static_cast<std::size_t>(s.machine)].path;
        if (s.fullPath == name || (path.empty() ? s.name == name : path + "." + s.name == name)) {
            return static_cast<int>(i);
        }
    }
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Unlike FindState this makes a single pass, so the earliest state matching by either hash wins,
// even if a later one matches by full path. The path within the layer has no stored hash, so
// hashing "Ground.Run" finds nothing through the full path of a state in layer "Base".
int AnimatorLayerData::FindStateByHash(int hash) const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].fullPathHash == hash || states[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

// Uses the name index that ReadParameters fills alongside the vector, so the result is a position
// in Parameters().
int AnimatorController::FindParameter(const std::string& name) const {
    const auto it = _parameterIndex.find(name);
    return it == _parameterIndex.end() ? -1 : it->second;
}

// A linear scan, since only names are indexed; if two names share a hash, the one declared first
// is returned.
int AnimatorController::FindParameterByHash(int hash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].nameHash == hash) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::FindLayer(const std::string& name) const {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (_layers[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Reads a controller in two passes: first every layer's machines and states, so that
// transitions may name states that come later in the file, then transitions and entries.
class AnimatorControllerReader {
public:
    // The controller and the clip resolver are held by reference, so both must outlive the reader;
    // the file name is held by value.
    AnimatorControllerReader(AnimatorController& controller, std::string file, const ClipResolver& clips)
        : _c(controller), _file(std::move(file)), _clips(clips) {}

    void Read(const nlohmann::json& json) {
        const ContentPlace root = Place("");
        if (!json.is_object()) ThrowContentError(root, "", "a controller must be a JSON object");
        CheckFields(json, {"parameters", "layers"}, root);
        // A controller may leave out its parameters, but then any condition or speedParameter in
        // it fails as an unknown parameter.
        if (const auto* parameters = ContentRead::Optional(json, "parameters")) ReadParameters(*parameters);
        const nlohmann::json& layers =
            ContentRead::Array(ContentRead::Required(json, "layers", root), "layers", root);
        if (layers.empty()) ThrowContentError(root, "layers", "needs at least one layer");
        for (std::size_t i = 0; i < layers.size(); ++i)
            ReadLayer(layers[i], Child(root, "layers", i));
        // ReadLayer appends exactly one layer per entry, so index i means the same layer in the
        // JSON and in the controller. No layer is added from here on, which keeps the references
        // taken during this pass valid.
        for (std::size_t i = 0; i < layers.size(); ++i)
            ResolveLayer(_c._layers[i], layers[i], Child(root, "layers", i));
    }

private:
    // Pairs a machine's JSON with the place to blame in messages. The pointer borrows from the
    // document given to Read, so these entries may only live while that call runs.
    struct PendingMachine {
        const nlohmann::json* json;
        ContentPlace place;
    };

    ContentPlace Place(const std::string& path) const {
        // The controller's name leads every object path, so that messages name file and controller.
        return {_file, path.empty() ? _c.GetName() : _c.GetName() + "." + path};
    }

    // Rejects every key outside the known list, so a misspelt optional field is reported instead
    // of quietly falling back to its default. A newly supported field must therefore be added to
    // the list of its object as well.
    static void CheckFields(const nlohmann::json& object, std::initializer_list<const char*> known,
                            const ContentPlace& place) {
        for (const auto& [key, value] : object.items()) {
            (void)value;
            bool found = false;
            for (const char* k : known)
                found = found || key == k;
            if (!found) ThrowContentError(place, key, "unknown field");
        }
    }

    void ReadParameters(const nlohmann::json& parameters) {
        const ContentPlace root = Place("");
        ContentRead::Array(parameters, "parameters", root);
        for (std::size_t i = 0; i < parameters.size(); ++i) {
            const nlohmann::json& p = parameters[i];
            const ContentPlace place = Child(root, "parameters", i);
            CheckFields(p, {"name", "type", "default"}, place);
            AnimatorParameter parameter;
            parameter.name = ContentRead::String(ContentRead::Required(p, "name", place), "name", place);
            parameter.nameHash = StringToHash(parameter.name);
            const std::string type =
                ContentRead::String(ContentRead::Required(p, "type", place), "type", place);
            const nlohmann::json* value = ContentRead::Optional(p, "default");
            if (type == "float") {
                parameter.type = AnimatorParameterType::Float;
                if (value) parameter.defaultFloat = ContentRead::Number(*value, "default", place);
            } else if (type == "int") {
                parameter.type = AnimatorParameterType::Int;
                // Checked before get<int>(), which would convert without complaint: 2.5 would
                // become 2, and a number beyond 32 bits would be cut down.
                if (value && !IsWholeInt(*value))
                    ThrowContentError(place, "default", "expected a whole number of 32 bits");
                if (value) parameter.defaultInt = value->get<int>();
            } else if (type == "bool") {
                parameter.type = AnimatorParameterType::Bool;
                parameter.defaultBool = ContentRead::Bool(p, "default", false, place);
            } else if (type == "trigger") {
                parameter.type = AnimatorParameterType::Trigger;
                if (value) ThrowContentError(place, "default", "a trigger has no default");
            } else {
                ThrowContentError(place, "type", "must be float, int, bool or trigger, got \"" + type + "\"");
            }
            // The index maps a name to one position, so a second declaration would redirect the
            // name and leave the first parameter reachable only by index or hash.
            if (_c._parameterIndex.count(parameter.name)) {
                ThrowContentError(place, "name", "parameter \"" + parameter.name + "\" is declared twice");
            }
            // The current size is the position the parameter is about to take, and the name must
            // be used as key before the move on the next line empties it.
            _c._parameterIndex[parameter.name] = static_cast<int>(_c._parameters.size());
            _c._parameters.push_back(std::move(parameter));
        }
    }

    // A layer's JSON object doubles as its top machine: "states", "machines" and "behaviours" sit
    // directly on it, so the same object is passed on to ReadMachine with parent -1.
    void ReadLayer(const nlohmann::json& json, const ContentPlace& place) {
        CheckFields(json, {"name", "weight", "defaultState", "states", "machines", "anyState", "behaviours"},
                    place);
        AnimatorLayerData layer;
        layer.name = ContentRead::String(ContentRead::Required(json, "name", place), "name", place);
        layer.defaultWeight = ContentRead::Number(json, "weight", 1.0f, place);
        // The layer is stored first and then filled in place. The reference to back() holds
        // because ReadMachine adds machines and states to this layer but never another layer.
        _c._layers.push_back(std::move(layer));
        ReadMachine(_c._layers.back(), json, -1, place);
    }

    // Collects a machine, its states and (recursively) its sub-machines.
    void ReadMachine(AnimatorLayerData& layer, const nlohmann::json& json, int parent,
                     const ContentPlace& place) {
        StateMachineData machine;
        // The layer's own machine skips this block: its fields were checked by ReadLayer, which
        // allows more keys, and its name and path stay empty so that they add nothing to the paths
        // of its states.
        if (parent >= 0) {
            CheckFields(json, {"name", "defaultState", "states", "machines", "behaviours"}, place);
            machine.name = ContentRead::String(ContentRead::Required(json, "name", place), "name", place);
            // This reference points into layer.machines and must not be used after the push_back
            // below, which may reallocate. A machine "Air" under path "Ground" gets "Ground.Air";
            // directly under the layer it is just "Air".
            const std::string& parentPath = layer.machines[static_cast<std::size_t>(parent)].path;
            machine.path = parentPath.empty() ? machine.name : parentPath + "." + machine.name;
        }
        machine.parent = parent;
        machine.behaviours = ReadBehaviours(json, place);
        // Children and states refer to this machine by index, since the recursion grows the vector
        // and would invalidate a pointer or reference to it.
        const int index = static_cast<int>(layer.machines.size());
        layer.machines.push_back(std::move(machine));

        // One set covers both the states and the direct sub-machines, because transitions and
        // default states look up either kind by the same name. Each machine has its own set, so
        // different machines may reuse a name.
        std::set<std::string> names;
        if (const auto* states = ContentRead::Optional(json, "states")) {
            ContentRead::Array(*states, "states", place);
            for (std::size_t i = 0; i < states->size(); ++i) {
                ReadState(layer, (*states)[i], index, Child(place, "states", i), names);
            }
        }
        if (const auto* machines = ContentRead::Optional(json, "machines")) {
            ContentRead::Array(*machines, "machines", place);
            for (std::size_t i = 0; i < machines->size(); ++i) {
                const ContentPlace childPlace = Child(place, "machines", i);
                // A sub-machine appends itself before its own descendants, so it lands exactly at
                // the old size. With 2 machines so far the child becomes index 2, even if it goes
                // on to add 3 and 4. Its name is known only after the recursion, hence the
                // duplicate check afterwards.
                const std::size_t before = layer.machines.size();
                ReadMachine(layer, (*machines)[i], index, childPlace);
                if (!names.insert(layer.machines[before].name).second) {
                    ThrowContentError(childPlace, "name",
                                      "\"" + layer.machines[before].name + "\" is used twice");
                }
            }
        }
    }

    void ReadState(AnimatorLayerData& layer, const nlohmann::json& json, int machine,
                   const ContentPlace& place, std::set<std::string>& names) {
        // "transitions" is accepted here but not read; ResolveLayer comes back for it once every
        // state of the layer has an index.
        CheckFields(json, {"name", "clip", "speed", "speedParameter", "transitions", "behaviours"}, place);
        AnimatorStateData state;
        state.name = ContentRead::String(ContentRead::Required(json, "name", place), "name", place);
        if (!names.insert(state.name).second)
            ThrowContentError(place, "name", "\"" + state.name + "\" is used twice");
        const std::string& path = layer.machines[static_cast<std::size_t>(machine)].path;
        // Layer "Base", path "Ground" and name "Run" give "Base.Ground.Run"; with an empty path
        // the middle part and its dot drop out, giving "Base.Run".
        state.fullPath = layer.name + "." + (path.empty() ? "" : path + ".") + state.name;
        state.nameHash = StringToHash(state.name);
        state.fullPathHash = StringToHash(state.fullPath);
        state.machine = machine;
        state.speed = ContentRead::Number(json, "speed", 1.0f, place);
        if (const auto* clip = ContentRead::Optional(json, "clip")) {
            const std::string clipName = ContentRead::String(*clip, "clip", place);
            // Calling an empty std::function would throw bad_function_call, so a missing resolver
            // is treated like a clip that was not found. Leaving "clip" out of the JSON is allowed
            // and keeps the pointer null.
            state.clip = _clips ? _clips(clipName) : nullptr;
            if (!state.clip) ThrowContentError(place, "clip", "unknown clip \"" + clipName + "\"");
        }
        if (const auto* p = ContentRead::Optional(json, "speedParameter")) {
            state.speedParameter = Parameter(*p, "speedParameter", place);
            if (_c._parameters[static_cast<std::size_t>(state.speedParameter)].type !=
                AnimatorParameterType::Float) {
                ThrowContentError(place, "speedParameter", "must name a float parameter");
            }
        }
        state.behaviours = ReadBehaviours(json, place);
        // States are appended in reading order, machine by machine; ResolveLayer counts through
        // them in that order to attach transitions, so they must not be sorted or filtered here.
        layer.states.push_back(std::move(state));
    }

    std::vector<StateBehaviourContent> ReadBehaviours(const nlohmann::json& json, const ContentPlace& place) {
        std::vector<StateBehaviourContent> entries;
        const auto* behaviours = ContentRead::Optional(json, "behaviours");
        if (!behaviours) return entries;
        ContentRead::Array(*behaviours, "behaviours", place);
        for (std::size_t i = 0; i < behaviours->size(); ++i) {
            const ContentPlace bplace = Child(place, "behaviours", i);
            const nlohmann::json& b = (*behaviours)[i];
            StateBehaviourContent entry;
            entry.type = ContentRead::String(ContentRead::Required(b, "type", bplace), "type", bplace);
            entry.fields = b;
            // The type is kept separately, so only the behaviour's own settings remain in the
            // copied fields; the source JSON is left intact.
            entry.fields.erase("type");
            entry.place = bplace;
            // Building one copy now reports unknown types and bad fields while the file is read.
            MakeStateBehaviour(entry);
            entries.push_back(std::move(entry));
        }
        return entries;
    }

    // Resolves a parameter name to its index or reports a content error, so callers can index
    // _parameters with the result without testing for -1.
    int Parameter(const nlohmann::json& value, const char* field, const ContentPlace& place) const {
        const std::string name = ContentRead::String(value, field, place);
        const int index = _c.FindParameter(name);
        if (index < 0) ThrowContentError(place, field, "unknown parameter \"" + name + "\"");
        return index;
    }

    // Second pass over a layer: entries of every machine, then all transitions.
    void ResolveLayer(AnimatorLayerData& layer, const nlohmann::json& json, const ContentPlace& place) {
        std::vector<PendingMachine> machines;
        // Rebuilds the machine list from the JSON so that machines[m] describes layer.machines[m].
        // Changing the visiting order here or in ReadMachine without the other would attach
        // entries and transitions to the wrong machines.
        CollectMachines(json, place, machines);
        // Entries are settled before any transition is read, because a transition to a machine or
        // to the exit copies that machine's entryState. The decrement sits in the condition as m
        // is unsigned: 3 machines are visited as 2, 1, 0.
        for (std::size_t m = machines.size(); m-- > 0;)
            ResolveEntry(layer, static_cast<int>(m), machines[m]);
        // Runs on across machines instead of restarting. If machine 0 has 2 states and machine 1
        // has 3, the latter are layer states 2 to 4. It advances in the loop header, so states
        // without transitions are counted too.
        std::size_t stateIndex = 0;
        for (std::size_t m = 0; m < machines.size(); ++m) {
            const auto* states = ContentRead::Optional(*machines[m].json, "states");
            if (!states) continue;
            for (std::size_t i = 0; i < states->size(); ++i, ++stateIndex) {
                const ContentPlace splace = Child(machines[m].place, "states", i);
                if (const auto* transitions = ContentRead::Optional((*states)[i], "transitions")) {
                    layer.states[stateIndex].transitions =
                        ReadTransitions(layer, *transitions, static_cast<int>(m), splace, false);
                }
            }
        }
        if (const auto* any = ContentRead::Optional(json, "anyState")) {
            // Any-state transitions exist only on the layer, so their target names are looked up
            // from machine 0.
            layer.anyStateTransitions = ReadTransitions(layer, *any, 0, place, true);
        }
    }

    // Same order as ReadMachine: a machine, then its sub-machines depth-first.
    static void CollectMachines(const nlohmann::json& json, const ContentPlace& place,
                                std::vector<PendingMachine>& out) {
        out.push_back({&json, place});
        if (const auto* machines = ContentRead::Optional(json, "machines")) {
            for (std::size_t i = 0; i < machines->size(); ++i) {
                CollectMachines((*machines)[i], Child(place, "machines", i), out);
            }
        }
    }

    // Sub-machines come after their parent, so walking backwards resolves children first.
    void ResolveEntry(AnimatorLayerData& layer, int machine, const PendingMachine& pending) {
        StateMachineData& data = layer.machines[static_cast<std::size_t>(machine)];
        const nlohmann::json* defaultState = ContentRead::Optional(*pending.json, "defaultState");
        // Without a named default only states directly in this machine count, not those of its
        // sub-machines. A machine that holds nothing but sub-machines must therefore name its
        // defaultState.
        if (!defaultState) {
            for (std::size_t i = 0; i < layer.states.size(); ++i) {
                if (layer.states[i].machine == machine) {
                    data.entryState = static_cast<int>(i); // the first state when none is named
                    break;
                }
            }
            if (data.entryState < 0)
                ThrowContentError(pending.place, "defaultState", "the machine has no state");
            return;
        }
        const std::string name = ContentRead::String(*defaultState, "defaultState", pending.place);
        // The default may also name a sub-machine; its already resolved entry is then copied, so
        // entryState always ends up as a state index and no chain has to be followed at play time.
        data.entryState = FindInMachine(layer, machine, name);
        if (data.entryState < 0)
            ThrowContentError(pending.place, "defaultState", "unknown state \"" + name + "\"");
    }

    // A state or sub-machine directly in the machine, else a path from the layer's top.
    static int FindInMachine(const AnimatorLayerData& layer, int machine, const std::string& name) {
        // The machine's own members are tried before paths, so "Run" written inside "Ground" means
        // Ground's Run even if the layer's top machine has a Run as well.
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            if (layer.states[i].machine == machine && layer.states[i].name == name)
                return static_cast<int>(i);
        }
        for (const StateMachineData& m : layer.machines) {
            // Naming a machine means the state it enters by, so callers receive a state index
            // whichever kind the name referred to.
            if (m.parent == machine && m.name == name) return m.entryState;
        }
        for (std::size_t i = 0; i < layer.states.size(); ++i) {
            const AnimatorStateData& s = layer.states[i];
            const std::string& path = layer.machines[static_cast<std::size_t>(s.machine)].path;
            // Accepts a path with or without the layer's name in front, such as "Ground.Run" or
            // "Base.Ground.Run".
            if ((path.empty() ? s.name : path + "." + s.name) == name || s.fullPath == name) {
                return static_cast<int>(i);
            }
        }
        for (const StateMachineData& m : layer.machines) {
            // The parent test leaves out the layer's own machine, whose empty path is not a name
            // to look up.
            if (m.parent >= 0 && m.path == name) return m.entryState;
        }
        return -1;
    }

    // The machine is the scope for target names and the one an exit leaves. The order of the JSON
    // array is kept in the result.
    std::vector<AnimatorTransitionData> ReadTransitions(const AnimatorLayerData& layer,
                                                        const nlohmann::json& json, int machine,
                                                        const ContentPlace& owner, bool anyState) {
        const char* field = anyState ? "anyState" : "transitions";
        ContentRead::Array(json, field, owner);
        std::vector<AnimatorTransitionData> out;
        for (std::size_t i = 0; i < json.size(); ++i) {
            out.push_back(ReadTransition(layer, json[i], machine, Child(owner, field, i), anyState));
        }
        return out;
    }

    AnimatorTransitionData ReadTransition(const AnimatorLayerData& layer, const nlohmann::json& json,
                                          int machine, const ContentPlace& place, bool anyState) {
        CheckFields(json,
                    {"to", "exit", "name", "conditions", "exitTime", "duration", "fixedDuration", "offset",
                     "canTransitionToSelf"},
                    place);
        AnimatorTransitionData t;
        if (const auto* name = ContentRead::Optional(json, "name")) {
            t.name = ContentRead::String(*name, "name", place);
            t.nameHash = StringToHash(t.name);
        }
        const bool toExit = ContentRead::Bool(json, "exit", false, place);
        // An exit is turned into an ordinary target here, so nothing in the stored transition
        // marks it as one. Leaving "Ground.Air" targets the entry state of "Ground"; leaving the
        // layer's own machine, whose parent is -1, targets the entry of machine 0.
        if (toExit) {
            if (anyState)
                ThrowContentError(place, "exit", "an any-state transition cannot leave through the exit");
            if (ContentRead::Optional(json, "to"))
                ThrowContentError(place, "to", "give either \"to\" or \"exit\"");
            // Leaving a machine enters its parent machine again (the layer's own machine restarts).
            const int parent = layer.machines[static_cast<std::size_t>(machine)].parent;
            t.target = layer.machines[static_cast<std::size_t>(parent < 0 ? 0 : parent)].entryState;
        } else {
            const std::string to = ContentRead::String(ContentRead::Required(json, "to", place), "to", place);
            t.target = FindInMachine(layer, machine, to);
            if (t.target < 0) ThrowContentError(place, "to", "unknown state \"" + to + "\"");
        }
        // The presence of the field is what switches exit time on, so "exitTime": 0 differs from
        // leaving it out.
        if (const auto* exitTime = ContentRead::Optional(json, "exitTime")) {
            t.hasExitTime = true;
            t.exitTime = ContentRead::Number(*exitTime, "exitTime", place);
        }
        t.duration = ContentRead::Number(json, "duration", 0.0f, place);
        if (t.duration < 0) ThrowContentError(place, "duration", "must not be negative");
        t.fixedDuration = ContentRead::Bool(json, "fixedDuration", false, place);
        t.offset = ContentRead::Number(json, "offset", 0.0f, place);
        t.canTransitionToSelf = ContentRead::Bool(json, "canTransitionToSelf", false, place);
        if (const auto* conditions = ContentRead::Optional(json, "conditions")) {
            ContentRead::Array(*conditions, "conditions", place);
            for (std::size_t i = 0; i < conditions->size(); ++i) {
                t.conditions.push_back(ReadCondition((*conditions)[i], Child(place, "conditions", i)));
            }
        }
        // With neither, the transition would have nothing to wait for.
        if (!t.hasExitTime && t.conditions.empty()) {
            ThrowContentError(place, "conditions", "a transition needs conditions or an exit time");
        }
        return t;
    }

    // A condition takes one of three shapes: "if", "ifNot", or "parameter" with a comparison. The
    // first two return early and allow no other key, so {"if": "grounded", "less": 2} is an
    // unknown-field error.
    AnimatorCondition ReadCondition(const nlohmann::json& json, const ContentPlace& place) {
        AnimatorCondition c;
        if (!json.is_object()) ThrowContentError(place, "", "expected an object");
        if (const auto* p = ContentRead::Optional(json, "if")) {
            CheckFields(json, {"if"}, place);
            c.parameter = Parameter(*p, "if", place);
            c.mode = AnimatorConditionMode::If;
            const auto type = _c._parameters[static_cast<std::size_t>(c.parameter)].type;
            if (type != AnimatorParameterType::Bool && type != AnimatorParameterType::Trigger) {
                ThrowContentError(place, "if", "\"if\" needs a bool or trigger parameter; use a comparison");
            }
            return c;
        }
        if (const auto* p = ContentRead::Optional(json, "ifNot")) {
            CheckFields(json, {"ifNot"}, place);
            c.parameter = Parameter(*p, "ifNot", place);
            c.mode = AnimatorConditionMode::IfNot;
            // Stricter than "if": a trigger is refused here, and only a bool can be tested for
            // being false.
            if (_c._parameters[static_cast<std::size_t>(c.parameter)].type != AnimatorParameterType::Bool) {
                ThrowContentError(place, "ifNot", "\"ifNot\" needs a bool parameter");
            }
            return c;
        }
        c.parameter = Parameter(ContentRead::Required(json, "parameter", place), "parameter", place);
        static const std::pair<const char*, AnimatorConditionMode> modes[] = {
            {"greater", AnimatorConditionMode::Greater},
            {"less", AnimatorConditionMode::Less},
            {"equals", AnimatorConditionMode::Equals},
            {"notEqual", AnimatorConditionMode::NotEqual}};
        // Counting the matches catches both none and several. {"parameter": "speed", "greater":
        // 0.1, "less": 2} counts 2 and is refused, so a range has to be written as two conditions.
        // The threshold is stored as a float for int parameters too.
        int found = 0;
        for (const auto& [key, mode] : modes) {
            if (const auto* value = ContentRead::Optional(json, key)) {
                c.mode = mode;
                c.threshold = ContentRead::Number(*value, key, place);
                ++found;
            }
        }
        if (found != 1) {
            ThrowContentError(place, "parameter", "give exactly one of greater, less, equals, notEqual");
        }
        // Comes after the count, so a misspelt comparison on its own is reported as a missing
        // comparison, and this check catches surplus keys beside a valid one.
        CheckFields(json, {"parameter", "greater", "less", "equals", "notEqual"}, place);
        const auto type = _c._parameters[static_cast<std::size_t>(c.parameter)].type;
        if (type != AnimatorParameterType::Int && type != AnimatorParameterType::Float) {
            ThrowContentError(place, "parameter", "comparisons need an int or float parameter; use \"if\"");
        }
        return c;
    }

    AnimatorController& _c;
    std::string _file;
    const ClipResolver& _clips;
};

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                 const std::string& name,
                                                                 const std::string& file,
                                                                 const ClipResolver& clips) {
    auto controller = std::make_shared<AnimatorController>();
    // The name must be set before reading, since the reader puts it at the front of every object
    // path in its error messages.
    controller->SetName(name);
    AnimatorControllerReader(*controller, file, clips).Read(json);
    return controller;
}

std::shared_ptr<Asset> AnimatorController::LoadFromContent(const std::string& name) {
    const auto file = Resources::FindFile("animation/controllers", name, ".json");
    if (!file) return nullptr;
    // Kept in a local variable because the reader stores only a reference to it; it lives until
    // FromJson returns. Clips are thus loaded while the controller is being read, and one the
    // store cannot supply becomes an "unknown clip" error.
    const ClipResolver clips = [](const std::string& clip) { return Resources::Load<AnimationClip>(clip); };
    return FromJson(Resources::ReadJson(*file), name, Resources::DisplayName(*file), clips);
}

} // namespace Platform
