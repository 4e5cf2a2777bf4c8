#pragma once

#include "engine/Engine.h"
#include "engine/display/Sprite.h"
#include "scenes/common/DeviceClass.h"
#include "turn/Bottle.h"
#include "turn/ModeConfig.h"

namespace kelvo {

enum class TurnState { ARMED, DRAGGING, SPINNING, WAITING, CARD };

/// The game's one cycle: the bottle is dragged, spins and comes to rest, a card is drawn, and OK hands the
/// bottle to the next player. It creates no display object, and remembers nothing of earlier turns.
class Turn {
public:
    /// What a turn plays with. The objects belong to the scene and must outlive the turn.
    struct Table {
        Bottle& bottle;
        Sprite* animatedWheel; ///< Null when the wheel is a still picture.
        DisplayObject& promptLabel;
        DisplayObject& dialog;
        Group& cardGroup;
        DisplayObject& touchBlocker;
        DisplayObject& okButton;
        Effect click;
        Effect ding;
    };

    /// Where the touch blocker waits while no card is shown.
    static constexpr Point parkingPlace{-7000, -7000};

    /// Arms the bottle.
    Turn(Engine& gameEngine, Table sceneTable, DrawRanges ranges, DeviceClass deviceClass);
    Turn(const Turn&) = delete;
    Turn& operator=(const Turn&) = delete;
    /// Disarms the bottle; no speed stage and no draw comes afterwards. A spin under way ends only with the
    /// bottle, which must therefore go in the same frame.
    ~Turn() { disarm(); }

    void onOkRelease();

private:
    TurnState state() const;
    void arm();
    void disarm() { table.bottle.onTouch = nullptr; }

    bool onBottleTouch(const TouchEvent& event);
    void spin(const TouchEvent& release);
    Timer slowDownAfter(Duration delay, double factor);
    void changeSpeed(double factor);
    void onSpinComplete();

    void showRandomTask();
    void tasksSet1() { showCardFrom(drawRanges.set1); }
    void tasksSet2() { showCardFrom(*drawRanges.set2); }
    void showCardFrom(CardRange range);
    void show(DisplayObject& object, Scale scale);

    void backAnim();
    void backAnim2();
    void hide(CardRange range);
    void hide(DisplayObject& object);

    DisplayObject& card(int number) const;

    Engine& engine;
    Table table;
    DrawRanges drawRanges;
    Scale dialogScale;
    Timer tl, tM, tN; ///< The three stages of the slow-down.
    Timer tZ;         ///< The pause before the draw.
};

} // namespace kelvo
