#include "files/WorldText.h"
