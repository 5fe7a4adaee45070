/*
 * Writes the chosen count to each battle item in the profile, and goes on with the rest when the
 * item table lacks one.
 */
#include "game/app/ItemChoice.h"

#include "engine/base/Log.h"
#include "game/profile/User.h"

void applyItemChoice(int n) {
  // Zero is a real choice and sets the counts to 0; only negative numbers leave the profile alone.
  if (n < 0) return;
  CUser* user = CUser::instance();
  for (unsigned id : {1u, 3u, 4u, 5u}) {
    if (!user->setItemCount(id, n)) engine::log("APP", "items: no item %u in the item table", id);
  }
  engine::log("APP", "items: the profile holds %d of each battle item", n);
}
