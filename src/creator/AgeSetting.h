/*
 * Names the ages an avatar can have, with None beside them.
 */
#pragma once

enum class AgeSetting { None, Baby, Kid, Adult, Old };
