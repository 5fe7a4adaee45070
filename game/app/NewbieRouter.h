#pragma once
// The tutorial router: opens the screen of the player's next guided step by
// the profile's tutorial status, moving the status on by itself where the
// profile shows that the step's action is already done (a dragon upgraded, a
// battle item at hand, a second skill equipped).

// True when it replaced the running scene; false when it did nothing or the
// screen it chose could not be made. The argument is not looked at.
bool newbieUI(bool fromBattle);
