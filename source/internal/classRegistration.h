// The string pack's class registration with the object broker.
#ifndef ZYNVEXAU_CLASSREGISTRATION_H
#define ZYNVEXAU_CLASSREGISTRATION_H

namespace nZYNKESH100 {
class tObject;
}

namespace nZYNVEXA100 {

// Builds ___myClassImplementation in place and leaves its destruction as an
// exit callback; the callback registration's result (0 registered, 1 not).
// A record whose exit callback could not be registered is withdrawn at once.
int initializeClassRegistration();

// Destroys the record in place, once however often it runs.
void removeClassRegistration();

// Whether removeClassRegistration has destroyed the record.
bool classRegistrationRemoved();

// The creation and destruction functions that the record hands the broker.
nZYNKESH100::tObject* createStringPack(long& status);
void destroyStringPack(nZYNKESH100::tObject* object, long& status);

}  // namespace nZYNVEXA100

#endif
