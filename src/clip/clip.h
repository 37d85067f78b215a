// A timeline clip: a display object with numbered frames, named children and listeners.
//
// Ownership. A clip owns its children. One that is removed stays alive, and usable, until the tap or
// timer that removed it is over, and for as long as a delay of its own is pending; so do the clips that
// were around it. A listener, frame script or delay may therefore hold plain references to its own clip
// and to the clips around it. It should look any other clip up afresh.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clip/event.h"
#include "clip/symbol.h"
#include "clip/tweens.h"

namespace harlowmere {

class Stage;

struct Glow {
    std::uint32_t colour = 0xFFFFFF;
    double alpha = 1;
    double blur = 5;
    double strength = 1;
    int quality = 1;
    /// Lit inward from the clip's edge, over the clip, in place of around and behind it.
    bool inner = false;
    bool operator==(const Glow&) const = default;
};

/// What becomes of a delay whose clip has left the display by the time it is due.
enum class IfRemoved { runAnyway, drop };

class Clip : public std::enable_shared_from_this<Clip> {
public:
    /// A clip of the library symbol of that name, stopped on frame 1 with that frame's children.
    /// No script runs until it is added to the display. Make it with `std::make_shared`.
    Clip(Stage& stage, std::string_view symbolName, std::string name);
    Clip(Stage& stage, const Placement& placement);
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
    virtual ~Clip();

    Stage& stage() const { return stage_; }
    const Symbol& symbol() const { return *placement_.symbol; }
    const std::string& name() const { return placement_.name; }
    const std::string& tag() const { return placement_.tag; }
    /// The number that ends the name (7 for "thing7"), or 0.
    int number() const;

    // The tree. A path is instance names joined by dots.

    /// A descendant that the art must have. If it is missing, the stage records a fault with its full
    /// path, and a stand-in that shows nowhere is returned.
    Clip& child(std::string_view path);
    Clip& child(std::string_view stem, int number) {
        return child(std::string(stem) + std::to_string(number));
    }
    /// A descendant that may rightly be absent.
    Clip* find(std::string_view path);
    /// The clip that holds this one, or held it until it was removed.
    Clip* parent() const;
    /// The path from `ancestor`, or from the top.
    std::string path(const Clip* ancestor = nullptr) const;
    bool onDisplay() const;
    /// Puts a clip on top of the frame's own children, where it stays until it is removed.
    void addChild(const std::shared_ptr<Clip>& clip);
    void removeChild(Clip& clip);
    /// From the bottom up.
    const std::vector<std::shared_ptr<Clip>>& children() const { return children_; }
    /// Visits the current frame's pictures and the children in painting order.
    void forEachLayer(const std::function<void(const Picture&)>& onPicture,
                      const std::function<void(Clip&)>& onChild) const;

    // The timeline. Going to a frame creates its children, starts them, and then runs its script.
    // Going to the frame already shown runs nothing.

    int currentFrame() const { return frame_; }
    int totalFrames() const { return static_cast<int>(symbol().frames.size()); }
    const std::string& currentLabel() const { return shownFrame().label; }
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    /// Goes to a frame and steps on from there, round and round, until something stops it.
    void gotoAndPlay(int frame);
    void stop();
    void addFrameScript(int frame, Task script) { scripts_[frame] = std::move(script); }
    /// Runs the current frame's script, for a clip that is given its scripts after it has started.
    void runFrameScript();

    // Appearance.

    double x() const { return position_.x; }
    double y() const { return position_.y; }
    Point position() const { return position_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    const std::optional<Glow>& glow() const { return glow_; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position) { change(position_, position); }
    /// Degrees clockwise, kept between -180 and 180.
    void setRotation(double degrees) { change(rotation_, std::remainder(degrees, 360)); }
    /// Relative to the size it was placed at.
    void setScale(double scale) { change(scale_, scale); }
    void setAlpha(double alpha) { change(alpha_, alpha); }
    void setVisible(bool visible) { change(visible_, visible); }
    void setGlow(const std::optional<Glow>& glow) { change(glow_, glow); }
    /// Whether it has left the place that the art gave it.
    bool displaced() const { return position_ != Point{placement_.matrix.tx, placement_.matrix.ty}; }

    // Text. Setting it on a clip that is no text field is a fault.

    const std::optional<TextField>& field() const { return field_; }
    std::string text() const { return field_ ? field_->text : std::string(); }
    void setText(const std::string& text);
    TextFormat textFormat() const { return field_ ? field_->format : TextFormat(); }
    void setTextFormat(TextFormat format);

    // Geometry.

    /// From this clip's coordinates to its parent's.
    Matrix matrix() const;
    Matrix stageMatrix() const;
    Point localToGlobal(Point local) const { return stageMatrix().map(local); }
    Point globalToLocal(Point global) const { return stageMatrix().inverse().map(global); }
    /// The upright box on the stage around its pictures, tap areas and children.
    Rect stageBounds() const { return boundsUnder(stageMatrix()); }
    bool overlaps(const Clip& other) const { return stageBounds().overlaps(other.stageBounds()); }

    // Listeners run in the order of first registration. A listener is known by its `handler` name,
    // and registering a name again changes nothing.

    void on(EventType type, std::string_view handler, Listener listener);
    void off(EventType type, std::string_view handler);
    /// `on` with the hand cursor.
    void arm(EventType type, std::string_view handler, Listener listener);
    /// Takes away the hand cursor and every listener.
    void disarm();
    bool listensFor(EventType type) const;
    /// Whether it has a listener for any event of the pointer on it.
    bool listensToPointer() const;
    /// Runs this clip's own listeners: all that it has now, whatever the first of them does.
    void notify(EventType type, Clip* target, Point pointer);

    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool handCursor) { buttonMode_ = handCursor; }
    /// Whether it takes taps without a listener, as a blocker does.
    bool solid() const { return placement_.solid; }
    /// When off, the clip and its children let the pointer through.
    bool pointerEnabled() const { return pointerEnabled_; }
    void setPointerEnabled(bool enabled) { pointerEnabled_ = enabled; }
    const std::vector<Polygon>& tapAreas() const { return shownFrame().tapAreas; }

    // Time.

    void after(Duration delay, IfRemoved ifRemoved, Task task);
    void tween(Tween tween);

    /// Makes an object, such as a puzzle's state, that lives as long as the clip.
    template <class Behaviour, class... Args>
    Behaviour& attach(Args&&... args) {
        const auto behaviour = std::make_shared<Behaviour>(std::forward<Args>(args)...);
        behaviours_.push_back(behaviour);
        return *behaviour;
    }

protected:
    /// Called on every clip around a new clip, once that clip and its own children have started.
    /// This is where a class gives the art inside it its behaviour.
    virtual void adopt(Clip& /*descendant*/) {}

private:
    friend class Stage;

    struct Registration {
        EventType type;
        std::string handler;
        Listener listener;
    };

    const Frame& shownFrame() const { return symbol().frames[static_cast<std::size_t>(frame_ - 1)]; }
    void show(int frame);
    void placeChildren();
    void release(std::shared_ptr<Clip> child);
    void start();
    void enterFrame();
    Rect boundsUnder(const Matrix& toStage) const;
    bool requireField();
    void repaint() const;

    template <class Value>
    void change(Value& property, const Value& value) {
        if (property == value) return;
        property = value;
        repaint();
    }

    Stage& stage_;
    const Placement placement_;
    const Placement* source_ = nullptr;  ///< Its entry in the parent's frames; null if added by code.
    Clip* parent_ = nullptr;
    std::weak_ptr<Clip> formerParent_;
    std::vector<std::shared_ptr<Clip>> children_;

    int frame_ = 1;
    int framesEntered_ = 0;
    bool started_ = false;
    Scheduler::Id playTimer_ = 0;
    std::map<int, Task> scripts_;

    Point position_;
    double rotation_;
    double scale_ = 1;
    double alpha_;
    bool visible_;
    std::optional<Glow> glow_;
    std::optional<TextField> field_;

    std::vector<Registration> listeners_;
    bool buttonMode_ = false;
    bool pointerEnabled_;
    std::vector<std::shared_ptr<void>> behaviours_;
};

}  // namespace harlowmere
