/// The guided tutorial: chooses which one runs, points at the target of its current step and saves its completion.
#pragma once

#include "base/DateTime.h"
#include "base/Event.h"
#include "base/Math.h"
#include "base/Task.h"
#include "data/client/TutorialType.h"
#include "data/shared/IntList.h"

namespace vx {

class SceneObject;
class TutorialComponent;
class UIButton;
class UIPanelBase;
struct TutorialData;

struct Tutorial {
    static constexpr int FirstStep = 1;

    const TutorialData* Data = nullptr;
    int ActualStep = FirstStep;
    /// The last step whose target was pointed at.
    int LastShowedStep = 0;

    TutorialType Type() const;
    void AddStep() { ++ActualStep; }
};

/// It outlives restarts of the client.
class TutorialManager : public Object {
public:
    static Ref<TutorialManager> Instance();

    /// When false no tutorial is chosen, and every one counts as completed.
    static inline bool IS_TUTORIAL_ALLOWED = true;

    Event<> OnTutorialChanged;

    /// While one of these lives, no tutorial is chosen or shown. They may overlap.
    class Suspension {
    public:
        Suspension() { ++Instance()->suspensions; }
        ~Suspension() { --Instance()->suspensions; }
        Suspension(const Suspension&) = delete;
        Suspension& operator=(const Suspension&) = delete;
    };
    bool IsTutorialCheckEnabled() const { return suspensions == 0; }

    /// Reads the enabled tutorials and starts listening to the panels and the server; called after every start-up.
    void Init();
    /// Empty when none runs.
    const Ref<Tutorial>& ActualTutorial() const { return actualTutorial; }
    bool IsActualTutorial(TutorialType type) const { return actualTutorial && actualTutorial->Type() == type; }
    bool IsTutorialCompleted(TutorialType type) const;
    bool IsTutorialShowed(TutorialType type) const { return IsActualTutorial(type) || IsTutorialCompleted(type); }
    bool IsTutorialShowable(TutorialType type, DateTime serverTime) const;
    bool IsTutorialStepShowable(TutorialType type, int step) const;

    void AddTutorialComponent(const Ref<TutorialComponent>& target);
    void RemoveTutorialComponent(const TutorialComponent* target);
    /// Takes that step's target off an object, if that tutorial is the current one.
    void RemoveTutorialComponent(const Ref<SceneObject>& object, TutorialType type, int step);

    void UpdateTutorial() { UpdateTutorialAsync(); }
    Task<> UpdateTutorialAsync();
    Task<> RemoveActualTutorial();
    /// These two do nothing unless the type, and the step, are the current ones.
    Task<> SetTutorialStepCompleted(TutorialType type, int step);
    Task<bool> SetTutorialCompleted(TutorialType type);

    Task<> ShowTutorialPanel(int step, Ref<UIButton> target, Vec3 offset, float fxScale);
    Task<> HideTutorialPanel();

private:
    void OnPanelShowed(const Ref<UIPanelBase>& panel);
    void OnPanelClosed(const Ref<UIPanelBase>& panel);
    Task<> UpdateActualTutorial();
    void ChooseTutorial();
    Task<> ShowActualTutorialStep();
    Task<> WithdrawIfTargetLeaves(Ref<Tutorial> tutorial, Ref<UIButton> target);
    void UpdateTutorialPanelPosition();
    bool IsCompletedLocally(TutorialType type) const;
    /// Switches back on the input that the chest tutorial held for its wait, once that wait no longer leads anywhere.
    void ReleaseHeldInput();

    std::vector<const TutorialData*> datas;
    std::vector<WeakRef<TutorialComponent>> actualComponents;
    /// Those completed in this run. The whole list goes to the server with each completion.
    IntList localCompletedTutorials;
    Ref<Tutorial> actualTutorial;
    int suspensions = 0;
    /// From the chest tutorial's wait for its chest until its next overlay is hidden, the input is off.
    bool holdsInput = false;
    /// How many such waits have begun.
    int inputHolds = 0;
};

}  // namespace vx
