// The tree, the appearance and the listeners of a clip. Its timeline is in clip_timeline.cpp.
#include "clip/clip.h"

#include <algorithm>
#include <charconv>

#include "clip/stage.h"

namespace harlowmere {
namespace {

// Only the image of the x axis counts, so a = 0, b = 2 gives 90 degrees whatever the scale or
// skew.
double rotationOf(const Matrix& matrix) {
    return angleOf({matrix.a, matrix.b});
}

}  // namespace

Clip::Clip(Stage& stage, std::string_view symbolName, std::string name)
    : Clip(stage, Placement{.name = std::move(name), .symbol = &stage.symbol(symbolName)}) {}

Clip::Clip(Stage& stage, const Placement& placement)
    : stage_(stage),
      placement_(placement),
      position_{placement.matrix.tx, placement.matrix.ty},
      rotation_(rotationOf(placement.matrix)),
      alpha_(placement.alpha),
      visible_(placement.visible),
      field_(placement.symbol->field),
      pointerEnabled_(placement.takesPointer) {
    // The children are placed but not started. Nothing is released here, as children_ is still
    // empty; release() needs weak_from_this(), which has no owner to refer to during construction.
    placeChildren();
}

Clip::~Clip() {
    // A child may outlive this clip through another shared_ptr, and would be left with a dangling
    // parent_.
    for (const auto& each : children_) each->parent_ = nullptr;
}

// For "thing7" the last non-digit is at index 4, so the digits start at 5. A name of digits alone
// gives npos, and npos + 1 wraps to 0, which takes the whole name. With no digits, or a number too
// large for an int, from_chars leaves the value at 0.
int Clip::number() const {
    const std::string_view digits =
        std::string_view(name()).substr(name().find_last_not_of("0123456789") + 1);
    int value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

Clip& Clip::child(std::string_view path) {
    if (Clip* found = find(path)) return *found;
    stage_.fault("no clip " + this->path() + "." + std::string(path) + " on frame " + std::to_string(frame_));
    return stage_.standIn();
}

// Resolves one name per call: "a.b.c" finds the child "a", which then looks for "b.c". Among
// children of the same name the lowest wins.
Clip* Clip::find(std::string_view path) {
    const std::size_t dot = path.find('.');
    const auto found = std::ranges::find(children_, path.substr(0, dot), &Clip::name);
    if (found == children_.end()) return nullptr;
    return dot == std::string_view::npos ? found->get() : (*found)->find(path.substr(dot + 1));
}

// release() clears parent_ and leaves only a weak link, so a removed clip still finds its old
// holder while that is alive, and gets null afterwards.
Clip* Clip::parent() const {
    return parent_ ? parent_ : formerParent_.lock().get();
}

std::string Clip::path(const Clip* ancestor) const {
    const Clip* holder = parent();
    // A holder with an empty name ends the path, so an unnamed top adds no leading dot.
    if (!holder || holder == ancestor || holder->name().empty()) return name();
    return holder->path(ancestor) + "." + name();
}

// Follows parent_ and not parent(), since a removed clip still has a former parent but is no
// longer shown.
bool Clip::onDisplay() const {
    return parent_ ? parent_->onDisplay() : this == &stage_.display();
}

void Clip::addChild(const std::shared_ptr<Clip>& clip) {
    // The parent must be set before start(), which climbs from the clip to call adopt() on those
    // around it. If this clip has not started, enterFrame() starts the new child later.
    clip->parent_ = this;
    children_.push_back(clip);
    repaint();
    if (started_) clip->start();
}

void Clip::removeChild(Clip& clip) {
    const auto found = std::ranges::find(children_, &clip, &std::shared_ptr<Clip>::get);
    // A clip that the art placed has a source_ and stays, because forEachLayer() counts on one
    // child for each placement in the frame.
    if (found == children_.end() || clip.source_) return;
    release(*found);
    children_.erase(found);
    repaint();
}

void Clip::release(std::shared_ptr<Clip> child) {
    child->parent_ = nullptr;
    child->formerParent_ = weak_from_this();
    stage_.keepForThisTurn(std::move(child));
}

void Clip::forEachLayer(const std::function<void(const Picture&)>& onPicture,
                        const std::function<void(Clip&)>& onChild) const {
    // placeChildren() keeps the children in the order of the frame's placements, with those added
    // by code after them. Each placement layer therefore takes the next child, and what remains is
    // painted on top. The callbacks must not add or remove children, as that would invalidate this
    // iterator.
    auto next = children_.begin();
    for (const auto& layer : shownFrame().layers) {
        if (const auto* picture = std::get_if<const Picture*>(&layer)) {
            onPicture(**picture);
        } else {
            onChild(**next++);
        }
    }
    while (next != children_.end()) onChild(**next++);
}

void Clip::setText(const std::string& text) {
    if (requireField()) change(field_->text, text);
}

void Clip::setTextFormat(TextFormat format) {
    if (!requireField()) return;
    // Formats are not compared, so setting an equal one still repaints, unlike setText().
    field_->format = std::move(format);
    repaint();
}

bool Clip::requireField() {
    if (!field_) stage_.fault(path() + " is no text field");
    return field_.has_value();
}

void Clip::repaint() const {
    if (onDisplay()) stage_.invalidate();
}

Matrix Clip::matrix() const {
    // The art's matrix keeps its scale and skew, but its translation gives way to position_ and
    // only the difference in rotation is added: art placed at 30 degrees with rotation_ at 90 is
    // turned by 60 more. The scale is applied first, along the clip's own axes.
    Matrix placed = placement_.matrix;
    placed.tx = placed.ty = 0;
    return Matrix::translation(x(), y()) * Matrix::rotation(rotation_ - rotationOf(placed)) * placed *
           Matrix::scaling(scale_, scale_);
}

Matrix Clip::stageMatrix() const {
    return parent_ ? parent_->stageMatrix() * matrix() : matrix();
}

// Each shape is mapped straight to the stage with the full matrix, rather than boxing a child's
// box again at each level, which would swell under rotation. Visibility is not considered.
Rect Clip::boundsUnder(const Matrix& toStage) const {
    Rect box = field_ ? toStage.map(field_->box) : Rect();
    for (const Polygon& area : tapAreas()) box = box.united(Rect::around(toStage.map(area)));
    forEachLayer(
        [&](const Picture& picture) {
            for (const Figure& figure : picture.figures) box = box.united(figure.boundsUnder(toStage));
        },
        [&](const Clip& each) { box = box.united(each.boundsUnder(toStage * each.matrix())); });
    return box;
}

void Clip::on(EventType type, std::string_view handler, Listener listener) {
    // The type is part of the key, so one handler name can serve several event types.
    const auto same = [&](const Registration& r) { return r.type == type && r.handler == handler; };
    if (std::ranges::none_of(listeners_, same))
        listeners_.push_back({type, std::string(handler), std::move(listener)});
}

void Clip::off(EventType type, std::string_view handler) {
    std::erase_if(listeners_, [&](const Registration& r) { return r.type == type && r.handler == handler; });
}

void Clip::arm(EventType type, std::string_view handler, Listener listener) {
    buttonMode_ = true;
    on(type, handler, std::move(listener));
}

void Clip::disarm() {
    buttonMode_ = false;
    listeners_.clear();
}

bool Clip::listensFor(EventType type) const {
    return std::ranges::find(listeners_, type, &Registration::type) != listeners_.end();
}

bool Clip::listensToPointer() const {
    // Relies on the order of EventType: the pointer events come first and end with `out`. A new
    // one must go before it.
    return std::ranges::any_of(listeners_, [](const Registration& r) { return r.type <= EventType::out; });
}

void Clip::notify(EventType type, Clip* target, Point pointer) {
    // Copied first, because a listener may call on(), off() or disarm() and change listeners_
    // during the loop. One that is taken off by an earlier listener still runs this time.
    std::vector<Listener> due;
    for (const Registration& registration : listeners_) {
        if (registration.type == type) due.push_back(registration.listener);
    }
    for (const Listener& listener : due) {
        listener({.type = type, .currentTarget = *this, .target = target, .pointer = pointer});
    }
}

}  // namespace harlowmere
