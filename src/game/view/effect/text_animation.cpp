/*
 * Hands its object to PraiseMotion with its local position at start and _spin.
 */
#include "game/view/effect/text_animation.h"

#include "game/view/effect/praise_motion.h"
#include "kit/scene/game_object.h"

namespace zorbel {

void TextAnimation::Start() { PraiseMotion::Play(gameObject(), gameObject().transform.localPosition, _spin); }

}  // namespace zorbel
