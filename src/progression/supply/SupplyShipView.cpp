/*
 * Draws the rewards of a supply ship by weight and hands them out when the close button is
 * pressed. `Init` loads the table and sums its weights, `OnEnable` draws anew and fills the boxes,
 * and `GrantRewards` pays what the visible boxes hold. Prepared rewards wait in a queue and
 * replace drawn ones at the moment a box is filled.
 */
#include "progression/supply/SupplyShipView.h"

#include <algorithm>

#include "foundation/data/GameDataManager.h"
#include "foundation/player/UserData.h"
#include "foundation/text/TextManager.h"

namespace {

constexpr int kCloseText = 915;
constexpr int kArrivedText = 2801;
constexpr int kLookInsideText = 2802;

/// The row whose stretch of the summed chances holds `roll`; null at the very top of the range.
const SupplyShipRewardData* RowAt(const std::vector<SupplyShipRewardData>& rows, float roll) {
    float sum = 0.0f;
    for (const SupplyShipRewardData& row : rows) {
        // With chances of 50, 30 and 20, a roll of 60 passes the first sum, 50, and falls below
        // the second, 80, so it picks the second row.
        sum += static_cast<float>(row.chance);
        if (roll < sum) return &row;
    }
    return nullptr;
}

}  // namespace

engine::Task<> SupplyShipView::Init() {
    co_await DefaultUiView::Init();
    GetButton("Button/Close")->OnClick.Connect(*this, &SupplyShipView::GrantRewards);
    _rewardBoxs = Node().FindAllInChildren<RewardBox>();
    _supplyshipRewardDatas =
        GameDataManager::GetInstance()->GetTable("SupplyShipRewardData.json", &SupplyShipRewardData::index);
    // A negative chance counts as 0 here, which matches `RandomReward`, where only rows with a
    // positive chance take part.
    for (const auto& [index, row] : _supplyshipRewardDatas) _maxRate += static_cast<float>(std::max(row.chance, 0));

    const auto texts = TextManager::GetInstance();
    GetText("Text/SupplyShip")
        ->SetText(texts->GetLocalizeText(kArrivedText) + "\n" + texts->GetLocalizeText(kLookInsideText));
    Localize("Text/1", kCloseText);
}

void SupplyShipView::SetData(const engine::OrderedMap<int, HomeObjectData>& homeObjectDatas,
                             const engine::OrderedMap<int, ElementData>& elementDatas,
                             const engine::OrderedMap<int, AnimalData>& animalDatas) {
    for (const auto& box : _rewardBoxs) {
        box->Init();
        box->SetData(homeObjectDatas, elementDatas, animalDatas);
    }
}

void SupplyShipView::OnEnable() {
    DefaultUiView::OnEnable();
    BounceView(_presentImg->Node());
    const std::vector<int> draws = RandomReward(static_cast<int>(_rewardBoxs.size()), _maxRate);
    for (std::size_t i = 0; i < _rewardBoxs.size(); ++i) {
        // When the kinds run out there are fewer draws than boxes, and the boxes left over are
        // hidden.
        _rewardBoxs[i]->Node().SetActive(i < draws.size());
        if (i < draws.size()) _rewardBoxs[i]->SetReward(TakeReward(draws[i]));
    }
}

RewardData SupplyShipView::TakeReward(int drawnIndex) {
    // The drawn row is dropped when a reward is queued. Two queued rewards therefore fill the
    // first two boxes, and they may be of the same kind as a later drawn one.
    if (_prepareReward.empty()) {
        const SupplyShipRewardData& row = _supplyshipRewardDatas.At(drawnIndex);
        return {row.rewardType, row.rewardCode, row.rewardValue};
    }
    const RewardData prepared = _prepareReward.front();
    _prepareReward.pop_front();
    return prepared;
}

std::vector<int> SupplyShipView::RandomReward(int count, float max) const {
    std::vector<SupplyShipRewardData> candidates;
    for (const auto& [index, row] : _supplyshipRewardDatas)
        if (row.chance > 0) candidates.push_back(row);

    std::vector<int> drawn;
    while (std::ssize(drawn) < count && !candidates.empty()) {
        const SupplyShipRewardData* hit = RowAt(candidates, engine::Random().Range(0.0f, max));
        // A roll at the very top hits no row and is simply made again.
        if (!hit) continue;
        drawn.push_back(hit->index);
        // The kind is copied because `hit` points into `candidates`, whose rows move or vanish in
        // the erasure below.
        auto isSameKind = [kind = hit->rewardType](const SupplyShipRewardData& row) { return row.rewardType == kind; };
        for (const SupplyShipRewardData& row : candidates)
            if (isSameKind(row)) max -= static_cast<float>(row.chance);
        // The weights of the whole kind had to leave `max` first, while its rows were still there.
        // With two gold rows of 50 and 30 and a jewel row of 20, drawing gold lowers `max` from
        // 100 to 20, so the next roll fits the row that remains.
        std::erase_if(candidates, isSameKind);
    }
    return drawn;
}

void SupplyShipView::GrantRewards() {
    // A hidden box still holds the reward of an earlier opening.
    for (const auto& box : _rewardBoxs)
        if (box->Node().IsActive()) UserData::AddUserData(box->Reward());
}
