/*
 * Joins the editor's pages, its files and the preview. Start wires the pages and then loads the
 * files into them. From then on the pages' rows are the source for both saving and playing. A
 * preview gathers the current steps, checks that the group's entries exist among them, and then
 * flies one sample or the whole formation. Running previews are owned by _playGroups until the
 * next one starts or ResetMovementGroup is called.
 */
#include "tools/editor/MovementToolView.h"

#include <algorithm>

#include "screens/widgets/ColorData.h"

using namespace Tovren::Movement;
using Page = MovementToolView::MovementViewType;

void MovementToolView::Start() {
    InitPages();
    _movementGroupListView = _views.at(Page::Group)->Get<MovementGroupListView>();
    _movementGroupListView->Init();
    _movementGroupListView->OnPlay.Connect(*this, &MovementToolView::PlayGroup);

    _startDataListView = _views.at(Page::Start)->Get<MovementStartDataListView>();
    _startDataListView->Init();
    _startDataListView->OnClickPlayBtn.Connect(*this, &MovementToolView::PlayStartDataGroup);

    // The step pages come after the group page, since InitStepPage connects their signals to it.
    InitStepPage(Page::Move, DirectionMovement::kType);
    InitStepPage(Page::Rotate, RotationMovement::kType);
    InitSamples();
    _movementMgr = engine::Scene::Find<MovementManager>();
    _movementMgr->Init();
    // Loading comes last, when the pages are initialized and the step pages' signals are
    // connected.
    Load();
}

void MovementToolView::InitPages() {
    ViewElement<engine::Button> btnElements;
    ViewElement<engine::Node> objElements;
    btnElements.InitViewElement(Node());
    objElements.InitViewElement(Node());

    // A name serves twice: "Move" gives the page "View/Move" and the tab "Button/Move".
    const std::map<Page, std::string> names{
        {Page::Move, "Move"}, {Page::Rotate, "Rotate"}, {Page::Group, "Group"}, {Page::Start, "Start"}};
    for (const auto& [page, name] : names) {
        _views[page] = objElements.GetElement("View/" + name);
        _tabs[page] = btnElements.GetElement("Button/" + name);
        // The page is captured by value, as `names` is gone by the time a tab is clicked.
        _tabs[page]->OnClick.Connect(*this, [this, page = page] { ShowView(page); });
    }
    btnElements.GetElement("Button/Save")->OnClick.Connect(*this, &MovementToolView::Save);
}

void MovementToolView::InitStepPage(Page page, const MovementType& type) {
    // Keeps the handle in the map for Load and GetMovementDatas, and uses the same list through a
    // reference here.
    MovementDataListView& list = *(_dataListView[page] = _views.at(page)->Get<MovementDataListView>());
    list.Init();
    list.SetMovementType(type);
    list.OnCreateElement.Connect(*_movementGroupListView, &MovementGroupListView::AddElement);
    list.OnDestroyElement.Connect(*_movementGroupListView, &MovementGroupListView::RemoveElement);
    list.OnUpdateData.Connect(*_movementGroupListView, &MovementGroupListView::UpdateElements);
}

void MovementToolView::InitSamples() {
    engine::Node& sample = engine::Scene::Find<MovementToolSampleObject>()->Node();
    // The scene's own sample takes place 0, the one that PlayGroup flies. Eight copies under the
    // same parent bring the number to nine.
    _sampleObjects.emplace_back(sample);
    while (std::ssize(_sampleObjects) < kSampleCount)
        _sampleObjects.emplace_back(_sampleTemplate.Instantiate(sample.Parent()));
}

void MovementToolView::Load() {
    // Both kinds of step share one file, so each record goes to the page with its type name. A
    // record that matches neither page gets no row, and is therefore not written by the next Save.
    // Steps are loaded ahead of the groups, whose entries refer to them.
    for (const MovementData& step : _stepsFile.Load<MovementData>())
        for (const auto& [page, list] : _dataListView)
            if (step.Type == list->MovementType().FullName) list->AddMovementData(step);
    _movementGroupListView->InstantiateExpandPanels(_groupsFile.Load<MovementGroupData>());
    _startDataListView->InstnatiateStartDataElements(_startsFile.Load<MovementGroupStartData>());
    _startDataListView->UpdateGroupElements(_movementGroupListView->GetGroupDatas());
}

void MovementToolView::ShowView(Page type) {
    // Groups may have been added, deleted or renumbered since the page was last open, so its
    // choices are renewed here.
    if (type == Page::Start) _startDataListView->UpdateGroupElements(_movementGroupListView->GetGroupDatas());
    for (const auto& [page, view] : _views) {
        view->SetActive(page == type);
        _tabs.at(page)->TargetGraphic()->SetColor(page == type
                                                      ? ColorData::ButtonColor(ColorData::ButtonColorType::Mint)
                                                      : ColorData::CommonDisablePanelColor());
    }
}

void MovementToolView::Save() {
    std::vector<MovementData> steps;
    for (const auto& step : GetMovementDatas()) steps.push_back(*step);

    // The results are kept apart so that a failed save does not stop the next one. Joining the
    // calls themselves with && would skip the files after the first failure.
    const bool savedSteps = _stepsFile.Save(steps);
    const bool savedGroups = _groupsFile.Save(_movementGroupListView->GetGroupDatas());
    const bool savedStarts = _startsFile.Save(_startDataListView->GetGroupStartDatas());
    ShowStatus(savedSteps && savedGroups && savedStarts ? "저장했습니다" : "저장하지 못했습니다");
}

void MovementToolView::PlayGroup() {
    ResetMovementGroup();
    // Begins at 1, as sample 0 does the flying. The rest may still be visible from a formation
    // preview.
    for (int sample = 1; sample < kSampleCount; ++sample) _sampleObjects[sample]->SetActive(false);

    const std::optional<MovementGroupData> group = _movementGroupListView->GetSelectGroupData();
    // The empty group needs its own test, because HasEveryStep is true for a group without
    // entries. No start data is passed, as there is no formation.
    if (group && !group->MovementIndexs.empty() && HasEveryStep(*group)) Fly(*group, 0, std::nullopt);
}

void MovementToolView::PlayStartDataGroup(int groupIndex, const MovementGroupStartData& data) {
    ResetMovementGroup();
    const std::optional<MovementGroupData> group = _movementGroupListView->GetGroupData(groupIndex);
    if (!group || !HasEveryStep(*group)) return;

    for (int sample = 0; sample < kSampleCount; ++sample) {
        _sampleObjects[sample]->SetActive(true);
        Fly(*group, sample, data);
    }
}

void MovementToolView::ResetMovementGroup() {
    // The groups are completed while they still exist; clearing the list then destroys them.
    for (const auto& group : _playGroups) group->Complete();
    _playGroups.clear();
}

StepRecords MovementToolView::GetMovementDatas() const {
    StepRecords steps;
    // A map goes through its keys in order, and Move is declared before Rotate, which puts the
    // moves first.
    for (const auto& [page, list] : _dataListView)
        std::ranges::copy(list->GetMovementDatas(), std::back_inserter(steps));
    return steps;
}

bool MovementToolView::HasEveryStep(const MovementGroupData& group) const {
    // A group with entries 1, 4 and 9 is refused when the pages hold steps 1 and 4 only.
    const MovementDataMap steps = MovementUtil::MovementDataToDictionary(GetMovementDatas());
    return std::ranges::all_of(
        group.MovementIndexs, [&steps](const MovementOrderData& entry) { return steps.Contains(entry.MovementIndex); });
}

void MovementToolView::Fly(const MovementGroupData& data, int sample, std::optional<MovementGroupStartData> startData) {
    // The groups are held by pointer so that a running one keeps its address while the vector
    // grows, as it does when a formation adds nine in a row.
    MovementGroup& group = *_playGroups.emplace_back(std::make_unique<MovementGroup>());
    group.SetGroupData(data);
    group.GroupStartData = startData;
    group.StartNumber = sample;
    // The steps are gathered from the pages at each flight, so a preview shows edits that have not
    // been saved.
    MovementUtil::AddMovementInGroup(group, *_movementMgr, MovementUtil::MovementDataToDictionary(GetMovementDatas()));
    group.Target.TargetTransform = _sampleObjects[sample];
    // Play comes last, once the group has its data, movements and target.
    group.Play(kPlayAreaWidth, kPlayAreaHeight);
}

void MovementToolView::ShowStatus(std::string text) {
    _statusText->SetText(std::move(text));
    _statusTimer = engine::After(*this, kStatusSeconds, [this] { _statusText->SetText(""); });
}
