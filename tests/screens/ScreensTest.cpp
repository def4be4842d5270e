/*
 * Passes gallery entries to the inspection and expects its result to be zero.
 */
#include <gmock/gmock.h>

#include "tools/dev/gallery/Gallery.h"
#include "tools/dev/gallery/Inspection.h"

namespace sizzlyn {
namespace {

TEST(LongScreens, AreRightInEveryLanguageAndShape) {
    EXPECT_EQ(InspectGallery(GalleryEntriesNamed(""), {}), 0);
}

}  // namespace
}  // namespace sizzlyn
