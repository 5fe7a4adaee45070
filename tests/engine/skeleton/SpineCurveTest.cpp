// Bezier keys are read as the editor shows them: the curve sampled at ten
// equal steps of its parameter, linear between the samples.

#include <gtest/gtest.h>

#include "engine/skeleton/SpineSkeleton.h"
#include "tests/engine/skeleton/SmallSkeleton.h"

using namespace engine::spine;

TEST(SpineCurve, BezierKeysAreReadLinearlyBetweenTenSamples) {
  // Control points (0, 1) and (0, 1): x(t) = t^3 and y(t) = 1 - (1 - t)^3, so
  // the samples at t = 0.1, 0.5, 0.6 and 0.9 are (0.001, 0.271), (0.125, 0.875),
  // (0.216, 0.936) and (0.729, 0.999). Both ways of writing the curve.
  for (const char* key : {R"("curve":[0,1,0,1])", R"("curve":0,"c2":1,"c3":0,"c4":1)"}) {
    auto data = skeleton_test::readSmall(std::string(R"({"bones":[{"name":"root"}],"animations":{"a":{"bones":{
        "root":{"translate":[{"time":0,"x":0,)") + key + R"(},{"time":1,"x":1000}]}}}}})");
    ASSERT_TRUE(data) << key;
    Skeleton skeleton(*data);
    struct Case {
      float time, x;
    } cases[] = {
        {0.0005f, 135.5f},  // half way to the first sample, from (0, 0)
        {0.125f, 875.f},    // on a sample
        {0.1705f, 905.5f},  // half way between two samples (solving the cubic would give about 911.5)
        {0.216f, 936.f},
        {0.8645f, 999.5f},  // half way from the last sample to (1, 1)
        {1.f, 1000.f},
    };
    for (const Case& c : cases) {
      skeleton.setToSetupPose();
      data->findAnimation("a")->apply(skeleton, -1.f, c.time, false, nullptr, 1.f, MixBlend::Setup);
      EXPECT_NEAR(skeleton.bones()[0].local.x, c.x, 0.01f) << key << " at " << c.time;
    }
  }
}
