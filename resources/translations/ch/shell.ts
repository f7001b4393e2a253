<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="zh_CN">
<context>
    <name>MainWindow</name>
    <message>
        <source>锁定(&amp;D)</source>
        <translation>Lock(&amp;D)</translation>
    </message>
</context>
<context>
    <name>QLabel</name>
    <message>
        <source>断开(&amp;X)</source>
        <translation>DisConnect(&amp;X)</translation>
    </message>
    <message>
        <source>联机(&amp;Y)</source>
        <translation>Connect(&amp;Y)</translation>
    </message>
    <message>
        <source>语言(&amp;L)</source>
        <translation>Language(&amp;L)</translation>
    </message>
    <message>
        <source>更新(&amp;U)</source>
        <translation>Update(&amp;U)</translation>
    </message>
    <message>
        <source>退出(&amp;Z)</source>
        <translation>Exit(&amp;Z)</translation>
    </message>
    <message>
        <source>用户(&amp;K)</source>
        <translation>User(&amp;K)</translation>
    </message>
    <message>
        <source>修改密码(&amp;M)</source>
        <translation>Change pass(&amp;M)</translation>
    </message>
    <message>
        <source>密码(&amp;V)</source>
        <translation>Password(&amp;V)</translation>
    </message>
    <message>
        <source>锁定(&amp;D)</source>
        <translation>Lock(&amp;D)</translation>
    </message>
    <message>
        <source>中文(&amp;C)</source>
        <translation>Chinese(&amp;C)</translation>
    </message>
    <message>
        <source>英文(&amp;E)</source>
        <translation>English(&amp;E)</translation>
    </message>
    <message>
        <source>新设备(&amp;Y)</source>
        <translation>New(&amp;Y)</translation>
    </message>
    <message>
        <source>导入设备文件(&amp;Z)</source>
        <translation>Load Device file(&amp;Z)</translation>
    </message>
    <message>
        <source>*Arvel(&amp;D)</source>
        <translation>Series(&amp;D)</translation>
    </message>
    <message>
        <source>Brisa(&amp;F)</source>
        <translation>Series(&amp;F)</translation>
    </message>
    <message>
        <source>正在连接，请稍等。</source>
        <translation>Connecting,Please wait a moment.</translation>
    </message>
    <message>
        <source>联机失败!</source>
        <translation>Online Failure!</translation>
    </message>
    <message>
        <source>网络异常，请检查相应的接口 !</source>
        <translation>The network is abnormal. Check the corresponding interface!</translation>
    </message>
    <message>
        <source>数据更新完成!</source>
        <translation>Data update completed!</translation>
    </message>
    <message>
        <source>调用模式完成！</source>
        <translation>Invoke mode complete!</translation>
    </message>
    <message>
        <source>网络超时</source>
        <translation>Network timeout</translation>
    </message>
    <message>
        <source>连接超时!</source>
        <translation>Connection Timeout!</translation>
    </message>
    <message>
        <source>连接断开</source>
        <translation>Disconnect</translation>
    </message>
    <message>
        <source>存储当前数据到设备</source>
        <translation>Store current data to the device</translation>
    </message>
    <message>
        <source>从设备调用一组数据</source>
        <translation>Recall Preset to current setting</translation>
    </message>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>恢复到出厂设置吗?</source>
        <translation>Is it restored to factory Settings?</translation>
    </message>
    <message>
        <source>更新</source>
        <translation>update</translation>
    </message>
    <message>
        <source>请先断开设备后再更新!</source>
        <translation>Please disconnect the device before updating!</translation>
    </message>
    <message>
        <source>密码锁已锁，请先解锁！</source>
        <translation>The combination lock is locked,Please unlock!</translation>
    </message>
    <message>
        <source>键盘锁已锁，请先解锁！</source>
        <translation>Keyboard lock locked, Please unlock!</translation>
    </message>
</context>
</TS>
