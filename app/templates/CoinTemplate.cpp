#include "app/templates/CoinTemplate.h"

#include <string>

#include <glm/glm.hpp>

#include "app/kit/ScreenStyle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace app::templates {

namespace {

engine::Template CoinTemplate(const std::string& name, glm::vec4 color, const std::string& sprite) {
  return [name, color, sprite](engine::World& w, engine::Transform* parent) -> engine::GameObject* {
    auto* go = w.CreateObject(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->sizeDelta = {64, 64};
    auto* img = go->AddComponent<engine::Image>();
    img->color = color;
    img->sprite = sprite;
    img->cornerRadius = 14.0f;
    img->raycastTarget = false;  // coins never catch a tap meant for the button under them
    if (sprite == "circle") {
      // A darker rim, so a cloud of coins still reads as separate coins.
      auto* rim = w.CreateObject(name + "Rim", &go->transform());
      rim->AddComponent<engine::RectTransform>()->Stretch();
      auto* rimImage = rim->AddComponent<engine::Image>();
      rimImage->sprite = "ring";
      rimImage->color = glm::vec4(glm::vec3(color) * 0.7f, 1.0f);
      rimImage->raycastTarget = false;
    }
    return go;
  };
}

}  // namespace

engine::Template DollarCoinTemplate() { return CoinTemplate(kDollarCoin, style::kCoinGold, "circle"); }
engine::Template DiamondCoinTemplate() { return CoinTemplate(kDiamondCoin, style::kDiamondCyan, "rounded"); }

}  // namespace app::templates
