#pragma once

#include "persistence/framework/GameSaverBase.h"
#include "persistence/framework/JsonSaver.h"
#include "persistence/framework/SaveTextures.h"

#include "platform/core/Event.h"
#include "platform/core/Image.h"
#include "platform/core/Log.h"
#include "platform/core/Storage.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tovel::Save {

// Keeps the one save record of type T: loaded from its file on first use, created with defaults
// (and written) when there is none, and rewritten whole by SaveChanged().
template <class T> class GameSaverGeneric : public GameSaverBase {
public:
    static inline Platform::Event<> OnBeforeSave;
    static inline Platform::Event<> OnSaved;

    // The record; change its fields in place, then call SaveChanged().
    static T& Save() {
        HookDeletion();
        if (save) return *save;
        const GameSaverSettings& settings = Settings();
        save = LoadOrRecover(settings);
        if (!save) {
            save = std::make_unique<T>();
            JsonSaver::SaveToJson(save.get(), settings.SavesDirectoryRelative(), settings.SaveName());
        }
        return *save;
    }

    static void SaveChanged() {
        HookDeletion();
        OnBeforeSave.Raise();
        const GameSaverSettings& settings = Settings();
        JsonSaver::SaveToJson(save.get(), settings.SavesDirectoryRelative(), settings.SaveName());
        OnSaved.Raise();
    }

    static bool SaveTexture(const Platform::Image& picture, const std::string& name) {
        return WritePicture(Settings().SavesDirectoryRelative(), name, picture);
    }
    static std::optional<Platform::Image> LoadTexture(const std::string& name) {
        return ReadPicture(Settings().SavesDirectoryRelative(), name);
    }

    // Drops the record and writes the (now empty) file; the next Save() starts from defaults.
    static void SavesDeleted() {
        save.reset();
        SaveChanged();
    }

    static bool IsLoaded() { return save != nullptr; }
    // Forgets the record without writing, as a restart of the program would.
    static void ForgetLoadedRecord() { save.reset(); }

private:
    static void HookDeletion() {
        static const bool hooked = (GameSaverBase::OnSavesDeleted = &GameSaverGeneric::SavesDeleted, true);
        (void)hooked;
    }

    // A file that cannot be read is moved aside (never over an earlier backup) so the player's
    // progress can still be recovered by hand, and play goes on from the defaults.
    static std::unique_ptr<T> LoadOrRecover(const GameSaverSettings& settings) {
        const std::string file = settings.SaveFileRelative();
        try {
            std::vector<std::string> repairs;
            auto loaded =
                JsonSaver::LoadJson<T>(settings.SavesDirectoryRelative(), settings.SaveName(), &repairs);
            for (const std::string& repair : repairs)
                Platform::Log::Error("save record, " + repair);
            if (loaded) {
                // A record type may bring well-formed but out-of-range values back into range
                // with a free function RepairLoadedRecord(T&) beside it.
                if constexpr (requires { RepairLoadedRecord(*loaded); }) RepairLoadedRecord(*loaded);
                return std::make_unique<T>(std::move(*loaded));
            }
        } catch (const SaveFormatError& error) {
            auto backup = Platform::Storage::MoveAside(file, ".damaged", kDamagedCopiesKept);
            Platform::Log::Error("Save file " + file + " is damaged (" + error.what() + "); " +
                                 (backup ? "kept it as " + *backup : std::string("could not move it aside")) +
                                 " and started from a new save");
        }
        return nullptr;
    }

    static inline std::unique_ptr<T> save;
    // Enough to recover by hand after a run of bad starts; few enough not to fill the disk.
    static constexpr int kDamagedCopiesKept = 5;
};

} // namespace Tovel::Save
