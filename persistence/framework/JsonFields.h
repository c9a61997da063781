#pragma once

#include "platform/core/FiniteFloat.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tovel::Save {

using Json = nlohmann::ordered_json;

// A save file whose text or values cannot be read; names the field path that was wrong.
class SaveFormatError : public std::runtime_error {
public:
    SaveFormatError(std::string fieldPath, const std::string& problem)
        : std::runtime_error((fieldPath.empty() ? std::string("(file)") : fieldPath) + ": " + problem),
          _fieldPath(std::move(fieldPath)) {}
    const std::string& FieldPath() const { return _fieldPath; }

private:
    std::string _fieldPath;
};

// Ceilings for a save file: far above what the game writes, low enough that a hostile or broken
// file cannot make loading take minutes or exhaust memory.
inline constexpr std::size_t kLargestSaveFile = 1 << 20;
inline constexpr std::size_t kLongestSaveList = 1024;

// A record takes part in saving by listing its fields once, in declared order:
//   template <class V> void VisitFields(V& v) { v("Level", Level); v("Sequence", Sequence); }
// The writer and the reader below walk that list, so the file keeps the declared key order.

// The number with the fewest correctly rounded digits that reads back to the same float, for
// standard libraries without a float std::to_chars (the web build's). It reads back as the same
// float as to_chars's text, though above 2^24 to_chars may print more digits (the exact whole).
inline double ShortestReadBackDigits(float value) {
    for (int digits = 1; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        char text[32];
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
        const double shortest = std::strtod(text, nullptr);
        if (static_cast<float>(shortest) == value) return shortest;
    }
    return static_cast<double>(value); // not reached: max_digits10 digits always read back
}

// A float as the JSON number with the fewest digits that still reads back to the same float.
inline double FloatForJson(float value) {
    if (!std::isfinite(value)) return 0.0; // JSON has no infinities; never write an invalid file
#ifdef __EMSCRIPTEN__
    return ShortestReadBackDigits(value);
#else
    char text[32];
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec == std::errc()) {
        *end = '\0';
        const double shortest = std::strtod(text, nullptr);
        if (static_cast<float>(shortest) == value) return shortest;
    }
    return static_cast<double>(value); // exact, so it always reads back
#endif
}

struct JsonWriter {
    Json out = Json::object();

    void operator()(const char* key, const int& value) { out[key] = value; }
    void operator()(const char* key, const bool& value) { out[key] = value; }
    void operator()(const char* key, const float& value) { out[key] = FloatForJson(value); }
    void operator()(const char* key, const std::vector<int>& values) { out[key] = Json(values); }
    void operator()(const char* key, const std::vector<bool>& values) {
        Json array = Json::array();
        for (bool v : values)
            array.push_back(v);
        out[key] = std::move(array);
    }
    template <class R>
    requires requires(R& r, JsonWriter& w) { r.VisitFields(w); }
    void operator()(const char* key, const R& record) {
        JsonWriter nested;
        const_cast<R&>(record).VisitFields(nested);
        out[key] = std::move(nested.out);
    }
};

// A record may ask that its fields (and the records inside it) of the wrong kind be repaired
// rather than fail the whole file, when losing a little of it costs less than starting over:
//   static constexpr bool kRepairWrongKinds = true;
// Each such value is replaced by the nearest sound one (a number for a flag is its truth, a
// fraction for a count is rounded, "3" is 3, anything else keeps the record's default) and noted.
template <class R>
concept RepairsWrongKinds = requires {
    requires R::kRepairWrongKinds;
};

// Reads the keys a record knows; a missing key keeps the record's default and an unknown key is
// ignored, so files written by older and newer layouts both load. A key of the wrong kind fails,
// unless the record asks for repairs.
struct JsonReader {
    const Json& in;
    std::string path;
    bool repairWrongKinds = false;
    // Where repairs are noted ("Tutorials.BaseTutorialCompleted: expected true or false; using
    // false"), when the caller wants to hear of them.
    std::vector<std::string>* repairs = nullptr;

    void operator()(const char* key, int& value) {
        if (const Json* v = Find(key)) ReadInt(*v, Path(key), value);
    }
    void operator()(const char* key, bool& value) {
        if (const Json* v = Find(key)) ReadBool(*v, Path(key), value);
    }
    void operator()(const char* key, float& value) {
        const Json* v = Find(key);
        if (!v) return;
        float read = 0;
        if (!v->is_number()) return Fail(Path(key), "expected a number", value);
        // 1e308 would read as infinity and be written back as 0: refuse it instead.
        if (!Platform::ToFiniteFloat(v->get<double>(), read))
            return Fail(Path(key), "expected a finite number", value);
        value = read;
    }
    void operator()(const char* key, std::vector<int>& values) {
        if (const Json* v = FindArray(key)) {
            std::vector<int> read(ListLength(*v, Path(key)), 0);
            for (std::size_t i = 0; i < read.size(); ++i)
                ReadInt((*v)[i], Path(key) + "[" + std::to_string(i) + "]", read[i]);
            values = std::move(read);
        }
    }
    void operator()(const char* key, std::vector<bool>& values) {
        if (const Json* v = FindArray(key)) {
            std::vector<bool> read(ListLength(*v, Path(key)), false);
            for (std::size_t i = 0; i < read.size(); ++i) {
                bool item = false;
                ReadBool((*v)[i], Path(key) + "[" + std::to_string(i) + "]", item);
                read[i] = item;
            }
            values = std::move(read);
        }
    }
    template <class R>
    requires requires(R& r, JsonReader& rd) { r.VisitFields(rd); }
    void operator()(const char* key, R& record) {
        const Json* v = Find(key);
        if (!v) return;
        const bool repair = repairWrongKinds || RepairsWrongKinds<R>;
        if (!v->is_object()) {
            if (!repair) throw SaveFormatError(Path(key), "expected an object");
            return Note(Path(key), "expected an object", "the defaults");
        }
        JsonReader nested{*v, Path(key), repair, repairs};
        record.VisitFields(nested);
    }

private:
    std::string Path(const char* key) const { return path.empty() ? std::string(key) : path + "." + key; }
    const Json* Find(const char* key) const {
        auto it = in.find(key);
        if (it == in.end() || it->is_null()) return nullptr;
        return &*it;
    }
    const Json* FindArray(const char* key) {
        const Json* v = Find(key);
        if (!v || v->is_array()) return v;
        if (!repairWrongKinds) throw SaveFormatError(Path(key), "expected an array");
        Note(Path(key), "expected an array", "the default");
        return nullptr;
    }
    std::size_t ListLength(const Json& list, const std::string& where) {
        if (list.size() <= kLongestSaveList) return list.size();
        const std::string problem = "the list holds " + std::to_string(list.size()) + " items, more than " +
                                    std::to_string(kLongestSaveList);
        if (!repairWrongKinds) throw SaveFormatError(where, problem);
        Note(where, problem, "the first " + std::to_string(kLongestSaveList));
        return kLongestSaveList;
    }

    void Note(const std::string& where, const std::string& problem, const std::string& used) {
        if (repairs) repairs->push_back(where + ": " + problem + "; using " + used);
    }
    // A value that cannot be read as it stands: fails the file, or keeps the field as it is.
    template <class V> void Fail(const std::string& where, const std::string& problem, const V& kept) {
        if (!repairWrongKinds) throw SaveFormatError(where, problem);
        Note(where, problem, Describe(kept));
    }
    static std::string Describe(bool value) { return value ? "true" : "false"; }
    static std::string Describe(int value) { return std::to_string(value); }
    static std::string Describe(float value) { return std::to_string(value); }

    void ReadBool(const Json& v, const std::string& where, bool& value) {
        if (v.is_boolean()) {
            value = v.get<bool>();
            return;
        }
        if (repairWrongKinds) {
            if (v.is_number()) value = v.get<double>() != 0;
            if (v.is_string() && (v == "true" || v == "false")) value = v == "true";
        }
        Fail(where, "expected true or false", value);
    }

    void ReadInt(const Json& v, const std::string& where, int& value) {
        std::string problem;
        if (const std::optional<int> exact = ExactInt(v, problem)) {
            value = *exact;
            return;
        }
        if (repairWrongKinds) {
            if (const std::optional<int> nearest = NearestInt(v)) value = *nearest;
        }
        Fail(where, problem, value);
    }
    static std::optional<int> ExactInt(const Json& v, std::string& problem) {
        constexpr long long lowest = std::numeric_limits<int>::min();
        constexpr long long highest = std::numeric_limits<int>::max();
        problem = "expected an integer";
        if (v.is_number_unsigned()) {
            // Read as unsigned: 18446744073709551615 must not pass for -1.
            if (v.get<unsigned long long>() <= static_cast<unsigned long long>(highest))
                return static_cast<int>(v.get<unsigned long long>());
            problem = "integer out of range";
            return std::nullopt;
        }
        if (v.is_number_integer()) {
            const auto wide = v.get<long long>();
            if (wide >= lowest && wide <= highest) return static_cast<int>(wide);
            problem = "integer out of range";
            return std::nullopt;
        }
        // Tolerate "3.0" from hand-edited files; anything fractional is not a count.
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (d == std::floor(d) && d >= static_cast<double>(lowest) && d <= static_cast<double>(highest))
                return static_cast<int>(d);
        }
        return std::nullopt;
    }
    static std::optional<int> NearestInt(const Json& v) {
        constexpr double lowest = std::numeric_limits<int>::min();
        constexpr double highest = std::numeric_limits<int>::max();
        if (v.is_boolean()) return v.get<bool>() ? 1 : 0;
        if (v.is_number()) return static_cast<int>(std::clamp(std::round(v.get<double>()), lowest, highest));
        if (v.is_string()) {
            const std::string& text = v.get_ref<const std::string&>();
            int parsed = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
            if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return parsed;
        }
        return std::nullopt;
    }
};

template <class T> std::string ToJsonText(T& record) {
    JsonWriter writer;
    record.VisitFields(writer);
    return writer.out.dump();
}

// Empty text stands for no record. Throws SaveFormatError for text that is not a record. Fields
// that the record's own rules repaired are noted in repairs, when given.
template <class T>
std::optional<T> FromJsonText(const std::string& text, std::vector<std::string>* repairs = nullptr) {
    if (text.size() > kLargestSaveFile) {
        throw SaveFormatError("", "the file holds " + std::to_string(text.size()) + " bytes, more than " +
                                      std::to_string(kLargestSaveFile));
    }
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return std::nullopt;
    Json parsed;
    try {
        parsed = Json::parse(text);
    } catch (const Json::exception& e) {
        // Broken syntax, and also numbers too large for a double (1e400).
        throw SaveFormatError("", std::string("not valid JSON (") + e.what() + ")");
    }
    if (!parsed.is_object()) throw SaveFormatError("", "expected a JSON object");
    T record{};
    JsonReader reader{parsed, "", RepairsWrongKinds<T>, repairs};
    record.VisitFields(reader);
    return record;
}

} // namespace Tovel::Save
