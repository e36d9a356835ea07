#pragma once
// The four skills the landings unlock, by the values the store and the skill button share
// ("selectedSkillIndex" holds one of these; 0 is none). The skill list keeps them in this order.
namespace Quillmark {

enum class SkillType : int { None = 0, HyperJump = 1, BoxMagnet = 2, HeatShieldCooler = 3, ExtraFuellSkill = 4 };

}  // namespace Quillmark
