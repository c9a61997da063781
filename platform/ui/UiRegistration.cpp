/*
 * Ties the UI types to the type registry and turns named content files into sprites and fonts.
 * RegisterUiTypes hands LoadSprite and LoadFont to Resources as functions, without running them.
 * Each looks its name up on disk, takes relative paths in a JSON from that JSON's folder, and
 * returns null when nothing matches, while a file that is found but unusable is reported as an
 * error. Pictures go through one cache shared by all sprite loads.
 */
#include "platform/ui/UiRegistration.h"

#include "platform/core/LoadContext.h"
#include "platform/core/Resources.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Font.h"
#include "platform/ui/ImageFile.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/SpriteAsset.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiImage.h"

#include <map>

namespace Platform {

namespace fs = std::filesystem;

namespace {

// Sprites cut from one sheet share its picture, so the renderer can batch them.
std::shared_ptr<Image> LoadPicture(const fs::path& file, LoadContext& ctx) {
    // Holds a share of every loaded picture until the program ends, so a file that changes on disk
    // is not read again under the same key.
    static std::map<std::string, std::shared_ptr<Image>> pictures;
    std::error_code ec;
    // The canonical path gives different spellings one key: sprites/../art/sheet.png and
    // art/sheet.png find the same picture.
    const std::string key = fs::weakly_canonical(file, ec).string();
    if (auto it = pictures.find(key); it != pictures.end()) return it->second;
    std::string reason;
    auto picture = LoadImageFile(file.string(), &reason);
    // Fail must not return here, or the next line would store a null picture for later lookups.
    if (!picture) ctx.Fail("picture '" + Resources::DisplayName(file) + "' cannot be loaded: " + reason);
    return pictures[key] = picture;
}

fs::path Beside(const fs::path& file, const std::string& relative) {
    const fs::path path(relative);
    return path.is_absolute() ? path : file.parent_path() / path;
}

// sprites/<name>.json: {"image": "sheet.png", "rect": [x, y, width, height]} with the rectangle
// in pixels from the picture's bottom-left corner (the whole picture without one);
// or just sprites/<name>.png.
std::shared_ptr<Asset> LoadSprite(const std::string& name) {
    // The JSON is looked up first, so it wins when both exist; hero.json can therefore cut a
    // rectangle out of the hero.png beside it.
    if (auto file = Resources::FindFile("sprites", name, ".json")) {
        const Json json = Resources::ReadJson(*file);
        LoadContext ctx(Resources::DisplayName(*file), nullptr);
        ctx.objectPath = name;
        if (!json.is_object()) ctx.Fail("a sprite is an object with an \"image\"");
        for (const auto& [key, value] : json.items()) {
            // Unknown keys are refused so that a misspelling such as "rects" is reported instead
            // of quietly ignored. The "type" key is accepted but its value is not read here.
            if (key != "type" && key != "image" && key != "rect") {
                FieldScope scope(ctx, key);
                ctx.Fail("unknown field");
            }
        }
        std::string image;
        // All zeros stands for no rectangle given. It passes the bounds check below, and a
        // rectangle from the file cannot be mistaken for it, because its width and height must be
        // positive.
        Vector4 rect(0, 0, 0, 0);
        {
            FieldScope scope(ctx, "image");
            if (!json.contains("image")) ctx.Fail("missing");
            ReadValue(json["image"], image, ctx);
        }
        if (json.contains("rect")) {
            FieldScope scope(ctx, "rect");
            ReadValue(json["rect"], rect, ctx);
            if (rect.z <= 0 || rect.w <= 0) ctx.Fail("width and height must be positive");
        }
        std::shared_ptr<Image> picture;
        {
            // Opened a second time so that a missing or unreadable picture is reported against
            // "image". The rectangle's own values were checked before this, so a bad size fails
            // before any picture is decoded.
            FieldScope scope(ctx, "image");
            const fs::path picturePath = Beside(*file, image);
            std::error_code ec;
            if (!fs::is_regular_file(picturePath, ec)) ctx.Fail("picture '" + image + "' not found");
            picture = LoadPicture(picturePath, ctx);
        }
        // This check has to wait for the picture's size. On a sheet 64 pixels wide, x 48 with
        // width 16 ends at 64 and fits, while width 17 ends at 65 and fails.
        if (rect.x < 0 || rect.y < 0 || rect.x + rect.z > picture->width ||
            rect.y + rect.w > picture->height) {
            FieldScope scope(ctx, "rect");
            ctx.Fail("the rectangle reaches outside the picture");
        }
        return std::make_shared<Sprite>(name, picture, Rect{rect.x, rect.y, rect.z, rect.w});
    }
    if (auto file = Resources::FindFile("sprites", name, ".png")) {
        LoadContext ctx(Resources::DisplayName(*file), nullptr);
        ctx.objectPath = name;
        return std::make_shared<Sprite>(name, LoadPicture(*file, ctx));
    }
    // Null means only that no file has this name; a broken file has already failed above.
    return nullptr;
}

// fonts/<name>.ttf, or fonts/<name>.json {"file": "path.ttf"}; "DejaVuSans" is the system font.
std::shared_ptr<Asset> LoadFont(const std::string& name) {
    // Here the direct file wins over the JSON, the reverse of sprites. Both are tried before the
    // built-in name, so a content font called DejaVuSans takes the place of the default.
    std::optional<fs::path> ttf = Resources::FindFile("fonts", name, ".ttf");
    std::string display;
    if (!ttf) {
        if (auto file = Resources::FindFile("fonts", name, ".json")) {
            const Json json = Resources::ReadJson(*file);
            LoadContext ctx(Resources::DisplayName(*file), nullptr);
            ctx.objectPath = name;
            FieldScope scope(ctx, "file");
            // A document that is not an object is reported the same way as one without the field,
            // which also keeps the lookup below valid.
            if (!json.is_object() || !json.contains("file")) ctx.Fail("missing");
            std::string path;
            ReadValue(json["file"], path, ctx);
            ttf = Beside(*file, path);
            std::error_code ec;
            if (!fs::is_regular_file(*ttf, ec)) ctx.Fail("font file '" + path + "' not found");
            // Remembers the JSON, so that a font that fails to load is blamed on the file that
            // named it. It stays empty for a direct .ttf, and the error then shows the font file
            // itself.
            display = ctx.file;
        } else if (name == "DejaVuSans") {
            return Font::Default();
        } else {
            return nullptr;
        }
    }
    std::string reason;
    auto font = Font::LoadFile(ttf->string(), &reason);
    if (!font) {
        throw ContentError(display.empty() ? Resources::DisplayName(*ttf) : display, name, "file",
                           "font '" + ttf->string() + "' cannot be used: " + reason);
    }
    // The font carries the name it was requested by, not that of the file behind it: title.json
    // pointing to other.ttf gives a font named "title".
    font->SetName(name);
    return font;
}

} // namespace

void RegisterUiTypes() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a nested call during registration would return at once.
    done = true;
    TypeRegistry& r = TypeRegistry::Global();
    r.RegisterEnum<CanvasRenderMode>({{"ScreenSpaceOverlay", 0}, {"WorldSpace", 1}});
    r.RegisterEnum<CanvasScaleMode>({{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}});
    r.RegisterEnum<ImageType>({{"Simple", 0}, {"Filled", 1}});
    r.RegisterEnum<FillMethod>(
        {{"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}});
    // Numbered row by row, three to a row: the value divided by 3 gives the row and the remainder
    // the column, so BottomRight is 2 * 3 + 2 = 8.
    r.RegisterEnum<TextAlignment>({{"TopLeft", 0},
                                   {"Top", 1},
                                   {"TopRight", 2},
                                   {"Left", 3},
                                   {"Center", 4},
                                   {"Right", 5},
                                   {"BottomLeft", 6},
                                   {"Bottom", 7},
                                   {"BottomRight", 8}});
    r.RegisterEnum<SliderDirection>(
        {{"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}});

    r.RegisterComponent<RectTransform>("RectTransform");
    r.RegisterComponent<Canvas>("Canvas");
    r.RegisterComponent<UiImage>("UiImage");
    r.RegisterComponent<Text>("Text");
    r.RegisterComponent<Button>("Button");
    r.RegisterComponent<Slider>("Slider");
    r.RegisterComponent<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    r.RegisterComponent<VerticalLayoutGroup>("VerticalLayoutGroup");
    r.RegisterAsset<Sprite>("Sprite");
    r.RegisterAsset<SpriteAsset>("SpriteAsset");
    r.RegisterAsset<Font>("Font");
    // Of the three asset types, only Sprite and Font are given a loader here; SpriteAsset is just
    // made known to the registry.
    Resources::RegisterLoader<Sprite>(LoadSprite);
    Resources::RegisterLoader<Font>(LoadFont);
}

} // namespace Platform
