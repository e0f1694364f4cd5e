#include "minigames/dinosaurs/waterbucket_manager.h"

// The bucket game's own pictures: the club game's would hand every caveman a club.
Waterbucket_Manager::Waterbucket_Manager() : CavemenGame("Games/WaterBuckets/caveman_", "_holdingBucket") {}

void Waterbucket_Manager::bind(zb::Binder<Waterbucket_Manager>& b) { b.inherit<CavemenGame>(); }
