/*
 * Builds the plain vector from three components, taken as they are.
 */
#include "Data/Vector3Data.h"

namespace game {

Vector3Data::Vector3Data(float x, float y, float z) : X(x), Y(y), Z(z) {}

}  // namespace game
