/*
 * Builds the map of a level's waves once, then marks the waves as they are reached. InitPage needs
 * its order: the nodes are spawned, then placed, then joined by lines that read those places, and
 * at last given icons and rewards. ReachWave opens a node's offer, lights the node and the line
 * into it, and scrolls to it. The panel slides in and out separately, in real time.
 */
#include "game/ui_round/wave_map/wave_map_canvas.h"

#include "engine/anim/tween.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/flow/game_manager.h"
#include "game/core/settings/debug_manager.h"
#include "game/monsters/waves/monsters_map_data_so.h"
#include "game/ui_round/wave_map/wave_container.h"
#include "game/world/level/level_map_data_so.h"

COMPONENT(WaveMapCanvas, Component,
          FIELDS(containersRoot, waveContainerList, waveContainerPrefab, wavesCount, containerLinePrefab,
                 containerLines, monsterIconNormal, monsterIconBoss, weaponWaveIconSprite, specialEventSprite,
                 containersRootPanel, currentLevelMapDataSO, rowHorizontalCount, rowVerticalCount,
                 rowHorizontalCountMax, containerGapHorizontal),
          OPERATIONS(ReachWave, GameContinueButtonClick, BackToSpapceSceneButtonClick, ReachWaveTest));

namespace {

constexpr float slideSeconds = 0.25f;
constexpr float lineClearance = 150;

template <class Part>
Ref<Part> AddCopy(std::vector<Ref<Part>>& list, Ref<Part> model) {
    // The copy goes under the model's own parent, and is then switched on in case the model is
    // kept inactive.
    const auto copy = list.emplace_back(Clone(model, model->node->Parent()));
    copy->SetActive(true);
    return copy;
}

}  // namespace

void WaveMapCanvas::InitPage() {
    // Both the delayed call from OnStart and ReachWave come here. Whichever is first builds the
    // map; a second pass would add every node and line again.
    if (currentLevelMapDataSO) return;
    currentLevelMapDataSO = GameManager::instance->currentLevelMapData();
    wavesCount = currentLevelMapDataSO->monstersMapDataSO->diffucultIntCount;
    SpawnWaveContainers();
    SortContainers();
    SetLines();
    SetTypeAndImages();
}

void WaveMapCanvas::SpawnWaveContainers() {
    for (int i = 0; i < wavesCount; ++i) {
        const auto wave = AddCopy(waveContainerList, waveContainerPrefab);
        wave->waveIndex = i;
        wave->goldCount = 2 * (i + 1);
    }
}

void WaveMapCanvas::SortContainers() {
    if (waveContainerList.empty()) return;
    // Ten waves with at most 4 columns give 9 / 4 + 1 = 3 columns and 10 / 3 = 3 full rows. The
    // middle is then (1, 1), and with a gap of 300 wave 0 stands at (-300, -300).
    const int columns = std::clamp((wavesCount - 1) / rowHorizontalCountMax + 1, 1, rowHorizontalCountMax);
    rowHorizontalCount = columns;
    rowVerticalCount = wavesCount / columns;
    const Vec2 middle = Vec2(columns - 1, rowVerticalCount - 1) / 2.f;
    // The last wave is centred and lifted. Of ten waves it is alone in its row, so it goes to 600
    // + 120 = 720; of twelve it shares the row, and 450 + 420 = 870 takes it clear of its
    // neighbours.
    for (int i = 0; i < wavesCount; ++i) {
        Vec2 place = (Vec2(i % columns, i / columns) - middle) * float(containerGapHorizontal);
        // The last wave crowns the path.
        if (i == wavesCount - 1) place = {0, place.y + (columns == 1 || wavesCount % columns == 1 ? 120 : 420)};
        waveContainerList[i]->node->SetLocalPosition({place, 0});
    }
}

void WaveMapCanvas::SetLines() {
    for (int i = 1; i < wavesCount; ++i) {
        const Vec3 from = waveContainerList[i - 1]->node->LocalPosition(),
                   to = waveContainerList[i]->node->LocalPosition();
        const auto line = AddCopy(containerLines, containerLinePrefab);
        line->Rect().SetSize({glm::distance(from, to) - lineClearance, 7});
        line->node->SetLocalPosition((from + to) / 2.f);
        line->node->SetLocalAngle(AngleOf(to - from));
    }
}

void WaveMapCanvas::SetTypeAndImages() {
    const std::vector<std::string>& types = currentLevelMapDataSO->waveTypeMapList;
    for (const auto& wave : waveContainerList) {
        // The list may be shorter than the number of waves; those past its end keep the normal
        // icon and award.
        const std::string type = wave->waveIndex < std::ssize(types) ? types[wave->waveIndex] : "";
        Image& icon = *wave->Get<Image>();
        icon.color = Color::black;
        icon.sprite = monsterIconNormal;
        if (type == "boss") {
            icon.sprite = monsterIconBoss;
            icon.Rect().SetSize(icon.Rect().Size() * 2.f);
        } else if (type == "specialEvent") {
            icon.sprite = specialEventSprite;
        } else if (type == "weapon") {
            icon.sprite = weaponWaveIconSprite;
            wave->thisAwardType = WaveContainer::AwardType::Weapon;
        }
        // Comes after the choice of type, which decides where the button goes.
        wave->SetReward();
    }
}

void WaveMapCanvas::ReachWave(int waveIndex) {
    InitPage();
    if (waveIndex < 0 || waveIndex >= wavesCount) return;
    WaveContainer& wave = *waveContainerList[waveIndex];
    wave.ShowAward();
    // Uses the button's own handler, so a later click on the same offer pays nothing more.
    if (DebugManager::instance->skipWaveMapCanvas) wave.CollectButtonClick();
    wave.Get<Image>()->color = Color::white;
    wave.waveIndexText->text = "√";
    if (waveIndex > 0) containerLines[waveIndex - 1]->color = Color::white;
    // Shifting the root by the node's negated height brings every wave reached to the same level:
    // a node at 720 puts the root at -720.
    containersRoot->SetLocalPosition({0, -wave.node->LocalPosition().y, 0});
}

void WaveMapCanvas::BackToSpapceSceneButtonClick() {
    GameManager::instance->BackToSpaceButtonClick();
    HideContainersRootPanel();
}

void WaveMapCanvas::ShowContainersRootPanel() {
    containersRootPanel->SetActive(true);
    TweenLocalMoveX(containersRootPanel, 0, slideSeconds).RealTime();
}

void WaveMapCanvas::HideContainersRootPanel() {
    // The canvas is hidden once the slide has ended; hidden at once, the panel would vanish
    // without sliding.
    TweenLocalMoveX(containersRootPanel, -2.5f * Screen::Width(), slideSeconds).RealTime().Then([] {
        GameManager::instance->HideWaveMapCanvas();
    });
}
