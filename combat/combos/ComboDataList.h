#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Fields.h"
#include "platform/ui/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace Brakka {

// Name and pictures of one combo index.
struct ComboData {
    std::shared_ptr<Platform::Sprite> ComboIcon;
    std::string ComboName;
    std::shared_ptr<Platform::Sprite> ProgressBarBack;
    std::shared_ptr<Platform::Sprite> ProgressBarFill;

    static void Describe(Platform::Fields<ComboData>& f) {
        f.Add("ComboIcon", &ComboData::ComboIcon)
            .Add("ComboName", &ComboData::ComboName)
            .Add("ProgressBarBack", &ComboData::ProgressBarBack)
            .Add("ProgressBarFill", &ComboData::ProgressBarFill);
    }
};

// The catalogue of combos: entry i describes combo index i, in the order of the player's animator.
class ComboDataList : public Platform::Asset {
public:
    int ComboCount() const { return static_cast<int>(_comboDataList.size()); }
    const std::vector<ComboData>& CombosDataList() const { return _comboDataList; }
    // Null for an index outside the catalogue.
    Platform::Sprite* GetIconByComboIndex(int index) const {
        const ComboData* data = Entry(index);
        return data ? data->ComboIcon.get() : nullptr;
    }
    // Null for an index outside the catalogue.
    const std::string* GetNameByComboIndex(int index) const {
        const ComboData* data = Entry(index);
        return data ? &data->ComboName : nullptr;
    }

    static void Describe(Platform::Fields<ComboDataList>& f) {
        f.Add("_comboDataList", &ComboDataList::_comboDataList);
    }

    std::vector<ComboData> _comboDataList;

private:
    const ComboData* Entry(int index) const {
        return index >= 0 && index < ComboCount() ? &_comboDataList[static_cast<std::size_t>(index)]
                                                  : nullptr;
    }
};

} // namespace Brakka
