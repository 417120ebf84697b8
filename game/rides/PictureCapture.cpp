/*
 * Plays a picture as two tweens joined by a callback: onPress squeezes the frame's y scale to 0,
 * and flash then restarts the particles and opens it to 1.
 */
#include "game/rides/PictureCapture.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneContract.h"
#include "engine/tween/Tween.h"
#include "game/audio/SoundManager.h"
#include "game/audio/Soundsss.h"

namespace park {

namespace {

constexpr float kShutSeconds = 0.1f;
constexpr float kOpenSeconds = 1.2f;

} // namespace

void PictureCapture::onPress() {
    if (Soundsss* named = Soundsss::instance.get()) playEffect(named->sound2);
    engine::Transform* frame = picture.get();
    // Without a frame the press gives only its sound: the flash hangs on the shutting tween and is
    // left out too.
    if (!frame) return;
    // A new picture starts from wherever the frame is, and the last one's flash is dropped.
    engine::tween::kill(frame->object());
    // The tween may outlast this component, so the callback tests a reference instead of using a
    // bare this.
    engine::Ref<PictureCapture> self = this;
    engine::tween::scaleY(*frame, 0.0f, kShutSeconds).onComplete([self] {
        if (self) self->flash();
    });
}

void PictureCapture::flash() {
    if (engine::ParticleSystem* ps = PS.get()) {
        engine::SceneObject& o = ps->object();
        // Off and on again gives the effect a fresh activation even when the last picture left its
        // object active.
        o.setActive(false);
        o.setActive(true);
        ps->play();
    }
    if (engine::Transform* frame = picture.get()) engine::tween::scaleY(*frame, 1.0f, kOpenSeconds);
}

void PictureCapture::contract(const PictureCapture& self, engine::SceneContract& need) {
    need.component<engine::Collider>("a collider to be pressed on");
    need.set(self.picture, "picture");
    need.set(self.PS, "PS");
    need.single<Soundsss>();
}

} // namespace park
