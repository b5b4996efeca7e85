#include "homedesigner/interior/HDSceneManager.h"

DESCRIBE(HDSceneManager, Behaviour);
