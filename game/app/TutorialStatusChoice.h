#pragma once
// The tutorial status a launch chooses: status N (0 to 8) at dialog step 1,
// written into the profile before the first screen. A status of the guided
// front end (1 to 7) also marks the opening story seen and the first battle's
// guides shown, as a profile saved inside that status has them, so that the
// title routes by the status at once. -1 keeps the profile's own.

void applyTutorialStatus(int status);
