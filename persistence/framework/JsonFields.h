#pragma once

#include "platform/core/FiniteFloat.h"

#include <nlohmann/json.hpp>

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

// Reads the keys a record knows; a missing key keeps the record's default and an unknown key is
// ignored, so files written by older and newer layouts both load. A key of the wrong kind fails.
struct JsonReader {
    const Json& in;
    std::string path;

    void operator()(const char* key, int& value) {
        if (const Json* v = Find(key)) value = ReadInt(*v, Path(key));
    }
    void operator()(const char* key, bool& value) {
        if (const Json* v = Find(key)) {
            if (!v->is_boolean()) throw SaveFormatError(Path(key), "expected true or false");
            value = v->get<bool>();
        }
    }
    void operator()(const char* key, float& value) {
        if (const Json* v = Find(key)) {
            if (!v->is_number()) throw SaveFormatError(Path(key), "expected a number");
            // 1e308 would read as infinity and be written back as 0: refuse it instead.
            if (!Platform::ToFiniteFloat(v->get<double>(), value))
                throw SaveFormatError(Path(key), "expected a finite number");
        }
    }
    void operator()(const char* key, std::vector<int>& values) {
        if (const Json* v = FindArray(key)) {
            values.clear();
            for (std::size_t i = 0; i < v->size(); ++i) {
                values.push_back(ReadInt((*v)[i], Path(key) + "[" + std::to_string(i) + "]"));
            }
        }
    }
    void operator()(const char* key, std::vector<bool>& values) {
        if (const Json* v = FindArray(key)) {
            values.clear();
            for (std::size_t i = 0; i < v->size(); ++i) {
                if (!(*v)[i].is_boolean()) {
                    throw SaveFormatError(Path(key) + "[" + std::to_string(i) + "]",
                                          "expected true or false");
                }
                values.push_back((*v)[i].get<bool>());
            }
        }
    }
    template <class R>
    requires requires(R& r, JsonReader& rd) { r.VisitFields(rd); }
    void operator()(const char* key, R& record) {
        const Json* v = Find(key);
        if (!v) return;
        if (!v->is_object()) throw SaveFormatError(Path(key), "expected an object");
        JsonReader nested{*v, Path(key)};
        record.VisitFields(nested);
    }

private:
    std::string Path(const char* key) const { return path.empty() ? std::string(key) : path + "." + key; }
    const Json* Find(const char* key) const {
        auto it = in.find(key);
        if (it == in.end() || it->is_null()) return nullptr;
        return &*it;
    }
    const Json* FindArray(const char* key) const {
        const Json* v = Find(key);
        if (v && !v->is_array()) throw SaveFormatError(Path(key), "expected an array");
        if (v && v->size() > kLongestSaveList) {
            throw SaveFormatError(Path(key), "the list holds " + std::to_string(v->size()) +
                                                 " items, more than " + std::to_string(kLongestSaveList));
        }
        return v;
    }
    static int ReadInt(const Json& v, const std::string& where) {
        if (v.is_number_unsigned()) {
            // Read as unsigned: 18446744073709551615 must not pass for -1.
            if (v.get<unsigned long long>() <=
                static_cast<unsigned long long>(std::numeric_limits<int>::max()))
                return static_cast<int>(v.get<unsigned long long>());
            throw SaveFormatError(where, "integer out of range");
        }
        if (v.is_number_integer()) {
            const auto wide = v.get<long long>();
            if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) {
                return static_cast<int>(wide);
            }
            throw SaveFormatError(where, "integer out of range");
        }
        // Tolerate "3.0" from hand-edited files; anything fractional is not a count.
        if (v.is_number_float()) {
            const double d = v.get<double>();
            if (d == std::floor(d) && d >= std::numeric_limits<int>::min() &&
                d <= std::numeric_limits<int>::max()) {
                return static_cast<int>(d);
            }
        }
        throw SaveFormatError(where, "expected an integer");
    }
};

template <class T> std::string ToJsonText(T& record) {
    JsonWriter writer;
    record.VisitFields(writer);
    return writer.out.dump();
}

// Empty text stands for no record. Throws SaveFormatError for text that is not a record.
template <class T> std::optional<T> FromJsonText(const std::string& text) {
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
    JsonReader reader{parsed, ""};
    record.VisitFields(reader);
    return record;
}

} // namespace Tovel::Save
