#include "memo/UserProfile.h"

#include "service/RoomInfoReaders.h"
#include "service/ServiceClient.h"
#include "service/WorkGrid.h"

namespace {
// The description of the first record under root, read from a reply of its own.
QString descriptionText(ServiceClient &own, const QString &address, const QString &root)
{
    own.breathe();
    const WorkGridPtr grid = own.GetVloInfo(address, root);
    const int col = int(grid->fieldNames().indexOf(QStringLiteral("description")));
    return grid->cell(col, 1);
}
// The part of a profile reply under root; nothing when the viewer has no such part (no SNS links,
// no room), which is no error.
WorkGridPtr profilePart(ServiceClient &main, const QString &address, const QString &root)
{
    main.breathe();
    const WorkGridPtr whole = main.ExGetVloInfo(address, ServiceRoots::Whole);
    const int col = int(whole->fieldNames().indexOf(root));
    if (col < 0 || whole->cell(col, 1).isEmpty())
        return nullptr;
    return main.reroot(*whole, root);
}
} // namespace

UserProfile GetUserInfo(ServiceClient &main, ServiceClient &own, const QString &userId)
{
    const QString address = main.addresses().userProfile(userId);
    UserProfile p;

    main.breathe();
    QStringList user;
    const QString description = ExGetGridString(*main.ExGetVloInfo(address, ServiceRoots::Whole), user);
    p.fanLevel = user.value(3);
    if (!description.isEmpty())
        p.description = descriptionText(own, address, ServiceRoots::Whole);

    if (const WorkGridPtr sns = profilePart(main, address, ServiceRoots::SnsList))
        ExSNSGetGridString(*sns, p.snsUrls);

    QStringList room;
    QString roomDescription;
    if (const WorkGridPtr part = profilePart(main, address, ServiceRoots::RoomProfile))
        roomDescription = ExRoomGetGridString(*part, room);
    p.roomId = room.value(1);
    p.roomName = room.value(3);
    p.genreName = room.value(4);
    p.onLive = room.value(5);
    if (!roomDescription.isEmpty())
        p.roomDescription = descriptionText(own, address, ServiceRoots::RoomProfile);
    return p;
}
