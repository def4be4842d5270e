#pragma once

/// The customers' side of the counter.
namespace sizzlyn {

class CustomerController;
class CustomerFactory;
class Object;

/// The seats with their order boards, the two doors, and the factory that sends customers between them.
CustomerFactory& AddDiningRoom(Object& root);

/// `look` is a skin of the customer puppet.
CustomerController& AddCustomer(Object& parent, int look);

}  // namespace sizzlyn
