#pragma once

#include "engine/Engine.h"

/// Marks the camera of the QA panel's interface.
class QAGUICam : public Behaviour {};
