#pragma once
// Below both: included, includes nothing, on no circle.
