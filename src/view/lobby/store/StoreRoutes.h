#pragma once

namespace felt {

class EventListener;

// The root container's part of the store: a notice for each refusal for lack of
// gold, and the reports of paid purchases that outlive the store screen.
void bindStoreRoutes(EventListener& root);

} // namespace felt
