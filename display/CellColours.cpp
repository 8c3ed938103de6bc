#include "display/CellColours.h"
