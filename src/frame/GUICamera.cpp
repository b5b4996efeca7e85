#include "frame/GUICamera.h"

DESCRIBE(GUICamera, Behaviour);
