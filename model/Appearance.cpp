#include "model/Appearance.h"

Appearance::Appearance() : m_rect(-1, -1, -1, -1), m_selected(false) {}

Appearance::~Appearance() = default;
