#pragma once

namespace eng {

void RegisterNavTypes();

}  // namespace eng
