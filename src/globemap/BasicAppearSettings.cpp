/*
 * Describes the asset's two scale curves, so their defaults can be replaced by data.
 */
#include "globemap/BasicAppearSettings.h"

DESCRIBE(BasicAppearSettings, Asset, XScaleCurve, YScaleCurve);
