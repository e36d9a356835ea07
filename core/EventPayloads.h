#pragma once
// The types that ride on the event bus but belong to other parts of the game. The bus only
// names them: classes travel as pointers valid for the duration of the raise (keep an
// engine::Ref to hold one longer) and enumerations by value. Each owner defines its type in
// namespace Quillmark with exactly this shape (scoped enums over int), so the compiler catches
// any drift between this list and the owner.
namespace Quillmark {

class RocketController;  // a rocket in flight or on the pad, the player's or the rival's
class RocketPart;        // a module on the desk or on a rocket
class PopupBase;         // any popup that reports its visibility
class Planet;            // a planet of the chain in the scene
class SlotVipLootBox;    // a VIP box standing in a desk cell

enum class SpawnPart : int;            // Random 0, Booster 1, HeatShield 2, FuelTank 3
enum class RocketPartType : int;       // Empty 0, HeatShield 1, FuelTank 2, Booster 3, Sell 4, ...
enum class CurrencyType : int;         // Dollar 0, Diamond 1, Star 2, Mixed 3, SkipIt 4, ...
enum class SkillType : int;            // None 0, HyperJump 1, BoxMagnet 2, ...
enum class GameState : int;            // Pregame 0, Ingame 1, Success 2, Fail 3
enum class SettingsElementType : int;  // the player's on/off settings
enum class TutorialStates : int;       // steps of the older tutorial format

}  // namespace Quillmark
