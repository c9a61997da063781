#pragma once

#include "persistence/framework/GameSaverSettings.h"
#include "persistence/framework/JsonFields.h"

#include <optional>
#include <string>
#include <vector>

namespace Tovel::Save {

// Whole-file JSON reads and writes of one record. Directories are relative to the persistent data
// directory; every write is atomic, so a crash or a full disk leaves the previous file intact.
class JsonSaver {
public:
    // No record gives empty text (that is how deleted saves are written).
    template <class T>
    static bool SaveToJson(T* object, const std::string& directory, const std::string& fileName) {
        return WriteText(directory, fileName, object ? ToJsonText(*object) : std::string());
    }
    // Nothing when the file does not exist or is empty; SaveFormatError when it cannot be read.
    // Fields that the record's own rules repaired are noted in repairs, when given.
    template <class T>
    static std::optional<T> LoadJson(const std::string& directory, const std::string& fileName,
                                     std::vector<std::string>* repairs = nullptr) {
        auto text = ReadText(directory, fileName);
        if (!text) return std::nullopt;
        return FromJsonText<T>(*text, repairs);
    }
    static bool CheckOrCreateDirectory(const std::string& directory);

    static bool WriteText(const std::string& directory, const std::string& fileName, const std::string& text);
    static std::optional<std::string> ReadText(const std::string& directory, const std::string& fileName);
    static std::string FileOf(const std::string& directory, const std::string& fileName) {
        return JoinRelative(directory, fileName + ".json");
    }
};

} // namespace Tovel::Save
