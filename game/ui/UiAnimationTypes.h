#pragma once

// Registers the interface animation behaviours (UIAppear, ObjectAppear,
// LoopAnim, RotateUI, ClosePanel, ButtonClick) and their scene-callable
// operations with the scene loader. Idempotent.
void RegisterUiAnimationTypes();
