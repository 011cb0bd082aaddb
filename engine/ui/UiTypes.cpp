/*
 * Registers the concrete layout, graphic and control components, each under a string equal to its
 * class name. The shared bases Graphic, PointerHandler and Selectable are not registered here, so
 * a new component derived from them needs its own line.
 */
#include "engine/ui/UiTypes.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

void RegisterUiTypes() {
    // layout
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<RectTransform>("RectTransform");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    // graphics
    RegisterComponent<Image>("Image");
    RegisterComponent<Text>("Text");
    // controls
    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<Slider>("Slider");
}

}  // namespace eng
