#include "kit/view/GenericKeloResponderView.h"

DESCRIBE(GenericKeloResponderView, KeloView, touchType);
